#include "map/MapLoader.h"

#include "data/DataFile.h"
#include "map/BoundingBoxTable.h"
#include "map/ColourScale.h"
#include "map/LightmapLevel.h"
#include "map/MapProvinces.h"
#include "map/MapTiles.h"
#include "map/NeighbourTable.h"
#include "map/ShadeGrid.h"
#include "base/DataPath.h"
#include "base/FileStamp.h"
#include "base/DebugTrace.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace {

// The failure of the table `name`, also sent to the debug trace.
CResult Traced(const std::string& name, const CResult& result)
{
    if (!result)
        DebugTraceF("Map table %s\n", result.Within(name).Message().c_str());
    return result.Within(name);
}

// The whole of a table file, read through the data-file reader.
CResult ReadTable(const std::string& name, std::vector<std::uint8_t>& bytes)
{
    CDataFile file(ResolveDataPath(name).c_str());
    if (file.Failed())
        return Traced(name, CResult::Failure("the file cannot be opened"));
    bytes.assign(static_cast<std::size_t>(file.Size()), 0);
    if (!bytes.empty() && !file.Read(bytes.data(), bytes.size()))
        return Traced(name, CResult::Failure(file.Message()));
    return CResult::Ok();
}

// The adjacency table as last parsed, with the stamp its file had right
// before it was read. Every province database load hands the lists out
// again; a file that the file system vouches for unchanged is not read again.
struct CLastNeighbourTable {
    std::optional<CFileStamp> stamp;
    CNeighbourTable table;
};

CLastNeighbourTable& LastNeighbourTable()
{
    static CLastNeighbourTable last;
    return last;
}

} // namespace

CResult LoadNeighbours()
{
    CLastNeighbourTable& last = LastNeighbourTable();
    const std::optional<CFileStamp> stamp = CFileStamp::Of(ResolveDataPath(kAdjacencyFileName).c_str());
    if (!SurelyUnchanged(stamp, last.stamp)) {
        last.stamp.reset();
        std::vector<std::uint8_t> bytes;
        if (CResult read = ReadTable(kAdjacencyFileName, bytes); !read)
            return read;
        if (CResult parsed = last.table.Parse(bytes); !parsed)
            return Traced(kAdjacencyFileName, parsed);
        last.stamp = stamp;
    }
    last.table.HandTo(MapProvinces());
    return CResult::Ok();
}

CResult LoadMap()
{
    std::vector<std::uint8_t> bytes;
    CMapProvinces& provinces = MapProvinces();
    CMapTiles& tiles = MapTiles();
    CShadeGrid& shade = ShadeGrid();

    // Read here rather than at program start, once the data directory is
    // known.
    shade.Clear();
    if (CResult read = ReadTable(kShadeRecordFileName, bytes); !read)
        return read;
    if (CResult loaded = shade.LoadRecords(bytes); !loaded)
        return Traced(kShadeRecordFileName, loaded);

    provinces.ResetRecords();

    if (CResult read = ReadTable(kBoundingBoxFileName, bytes); !read)
        return read;
    if (CResult boxes = ReadBoundingBoxes(bytes, provinces); !boxes)
        return Traced(kBoundingBoxFileName, boxes);

    if (CResult neighbours = LoadNeighbours(); !neighbours)
        return neighbours;

    if (CResult read = ReadTable(kIdGridFileName, bytes); !read)
        return read;
    if (CResult grid = tiles.LoadIdGrid(bytes); !grid)
        return Traced(kIdGridFileName, grid);

    for (int zoom = 0; zoom < kZoomLevelCount; ++zoom) {
        const std::string name = LightmapFileName(zoom);
        if (CResult read = ReadTable(name, bytes); !read)
            return read;
        LightmapLevel level;
        if (CResult parsed = ParseLightmapLevel(bytes, zoom, level); !parsed)
            return Traced(name, parsed);
        tiles.SetLevel(zoom, std::move(level));
    }
    tiles.InvalidateDecodeCache();

    if (!ReadColourScales())
        return Traced(kColourScaleFileName,
                      CResult::Failure("the file is missing or ends before the last colour scale"));

    // One by one, so a cell that several boxes cover keeps the value of the
    // highest of those ids, computed while only it and lower ids are visible.
    for (int p = 0; p < kMapProvinceCount; ++p) {
        provinces.SetVisible(p, true);
        shade.UpdateShadeGrid(p);
    }
    return CResult::Ok();
}

void ReleaseMap()
{
    MapTiles().Release();
}
