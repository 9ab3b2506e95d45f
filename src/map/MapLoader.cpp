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
#include "base/DebugTrace.h"

#include <cstdint>
#include <vector>

namespace {

std::string failure;

bool Fail(const std::string& name, const std::string& why)
{
    failure = name + ": " + why;
    DebugTraceF("Map table %s\n", failure.c_str());
    return false;
}

// The whole of a table file, read through the data-file reader.
bool ReadTable(const std::string& name, std::vector<std::uint8_t>& bytes)
{
    CDataFile file(ResolveDataPath(name).c_str());
    if (file.Failed())
        return Fail(name, "the file cannot be opened");
    bytes.assign(static_cast<std::size_t>(file.Size()), 0);
    if (!bytes.empty() && !file.Read(bytes.data(), bytes.size()))
        return Fail(name, file.Message());
    return true;
}

} // namespace

const std::string& MapLoadFailure()
{
    return failure;
}

bool LoadNeighbours()
{
    failure.clear();
    std::vector<std::uint8_t> bytes;
    if (!ReadTable(kAdjacencyFileName, bytes))
        return false;
    CNeighbourTable table;
    std::string why;
    if (!table.Parse(bytes, why))
        return Fail(kAdjacencyFileName, why);
    table.HandTo(MapProvinces());
    return true;
}

bool LoadMap()
{
    failure.clear();
    std::vector<std::uint8_t> bytes;
    std::string why;
    CMapProvinces& provinces = MapProvinces();
    CMapTiles& tiles = MapTiles();
    CShadeGrid& shade = ShadeGrid();

    // Read here rather than at program start, once the data directory is
    // known.
    shade.Clear();
    if (!ReadTable(kShadeRecordFileName, bytes))
        return false;
    if (!shade.LoadRecords(bytes, why))
        return Fail(kShadeRecordFileName, why);

    provinces.ResetRecords();

    if (!ReadTable(kBoundingBoxFileName, bytes))
        return false;
    if (!ReadBoundingBoxes(bytes, provinces, why))
        return Fail(kBoundingBoxFileName, why);

    if (!LoadNeighbours())
        return false;

    if (!ReadTable(kIdGridFileName, bytes))
        return false;
    if (!tiles.LoadIdGrid(bytes, why))
        return Fail(kIdGridFileName, why);

    for (int zoom = 0; zoom < kZoomLevelCount; ++zoom) {
        const std::string name = LightmapFileName(zoom);
        if (!ReadTable(name, bytes))
            return false;
        LightmapLevel level;
        if (!ParseLightmapLevel(bytes, zoom, level, why))
            return Fail(name, why);
        tiles.SetLevel(zoom, std::move(level));
    }
    tiles.InvalidateDecodeCache();

    if (!ReadColourScales())
        return Fail(kColourScaleFileName, "the file is missing or ends before the last colour scale");

    // One by one, so a cell that several boxes cover keeps the value of the
    // highest of those ids, computed while only it and lower ids are visible.
    for (int p = 0; p < kMapProvinceCount; ++p) {
        provinces.SetVisible(p, true);
        shade.UpdateShadeGrid(p);
    }
    return true;
}

void ReleaseMap()
{
    MapTiles().Release();
}
