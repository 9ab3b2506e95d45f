/*
 * Generates a sample data directory once and checks the written files against the in-memory world
 * they came from, then against a second copy made by the build. The single test at the end fills
 * two file-level pointers, which the check functions reach through small path and world accessors,
 * so no check can run before they are set. The table checks parse raw bytes or semicolon-separated
 * lines themselves, while the text, tile and scenario checks load the files through the program's
 * own readers. The scenario check writes into the shared directory and must remove its file before
 * the last check compares the directory file by file.
 */
#include "sampledata/SampleDataWriter.h"
#include "sampledata/SampleScenario.h"
#include "document/ScenarioChecks.h"

#include "data/CountryTags.h"
#include "data/CultureTable.h"
#include "data/EditorText.h"
#include "data/GoodsTable.h"
#include "data/Religion.h"
#include "data/TextDatabase.h"
#include "map/LightmapLevel.h"
#include "map/MapDisplayFlags.h"
#include "map/MapProvinceTable.h"
#include "map/MapTiles.h"
#include "base/DataPath.h"
#include "platform/HeadlessPlatform.h"
#include "document/Game.h"
#include "shell/Startup.h"
#include "support/ResultAssertions.h"
#include "support/MapFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives an empty vector rather than an error, so callers check the
// size, or a parse result, before they index into it.
Bytes ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Reads four bytes, lowest first: 01 02 00 00 gives 1 + 2 * 256 = 513. The top byte is made
// unsigned before its shift, because a value of 128 or more would otherwise move into the sign bit
// of an int. The caller must make sure that at + 3 lies inside the vector.
std::uint32_t Le32(const Bytes& bytes, std::size_t at)
{
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// Binary mode keeps carriage returns on every platform, and one is then cut from each line end, so
// both line-ending styles give the same strings. A final newline adds no empty line, which the
// exact line count of the province table relies on.
std::vector<std::string> Lines(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Empty fields between separators are kept, but a closing semicolon adds none: "a;;b;" gives "a",
// "" and "b". An empty line gives no fields at all.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, ';'))
        fields.push_back(field);
    return fields;
}

// Lowers the case so that names differing only in case count as duplicates. The cast to unsigned
// char is needed because tolower is undefined for negative values, which bytes above 127 can be in
// a plain char.
std::string Folded(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The generated directory and its world, shared by the checks below: one
// generation serves them all, since every test of the binary runs in a
// process of its own and generating takes seconds (minutes under the
// sanitizers).
fs::path* directory = nullptr;
// Both pointers refer to locals of the test body and are valid only while it runs; it clears them
// at its end.
CSampleDataWriter* writer = nullptr;

const CSampleWorld& World()
{
    return writer->World();
}

fs::path Path(const char* name)
{
    return *directory / name;
}

// Looks for duplicate keys in the raw files first, since a lookup by key could not show that a key
// was there twice. Then it loads the texts as the program does and looks up the keys that its
// tables name.
void TextKeysAreUniqueAndEveryKeyTheProgramAsksForResolves()
{
    for (const char* file : {"config/text.csv", "config/editor.csv"}) {
        // The set is new for each file, so a key may stand in both files but only once in either.
        std::set<std::string> keys;
        for (const std::string& line : Lines(Path(file))) {
            const std::string key = Fields(line).at(0);
            // Lines whose key starts with '#' are exempt from the uniqueness rule.
            if (key[0] == '#')
                continue;
            EXPECT_TRUE(keys.insert(Folded(key)).second) << file << ": " << key;
        }
    }
    // The platform must be in scope before anything loads, so that boxes shown during loading are
    // recorded for the check at the end.
    CHeadlessPlatform platform(nullptr);
    CPlatformScope scope(platform);
    SetDataDirectory(directory->string());
    ASSERT_TRUE(TextDatabase().Load(0));
    LoadEditorTexts();
    const std::string unknown = "UNKNOWN STRING WANTED\n";
    for (const char* key : CSampleDataWriter::EditorKeys()) {
        EXPECT_NE(EditorText(key), unknown) << key;
        // The editor's text and the database lookup must agree, not merely both be known.
        EXPECT_EQ(std::string(EditorText(key)), Translate(key)) << key;
    }
    // Tags are checked from 1 up to and including kCountryTagCount; the tables below run from 0
    // and stop before their count.
    for (int id = 1; id <= kCountryTagCount; ++id)
        EXPECT_NE(Translate(CountryTagTable[id]), unknown) << id;
    for (int r = 0; r < kReligionCount; ++r)
        EXPECT_NE(Translate(ReligionTextKeyTable[r]), unknown) << r;
    for (int c = 0; c < kCultureCount; ++c)
        EXPECT_NE(Translate(CultureTable[c].textKey), unknown) << c;
    for (int g = 0; g < kGoodsCount; ++g)
        EXPECT_NE(Translate(GoodsWordTable[g]), unknown) << g;
    EXPECT_TRUE(platform.Shown().empty());
}

void ProvinceTableHasOneLinePerIdAndUniqueNames()
{
    const std::vector<std::string> lines = Lines(Path("db/province.csv"));
    // One header line and one line per province, which puts the line of province id at index id +
    // 1.
    ASSERT_EQ(lines.size(), 1u + kMapProvinceCount);
    std::set<std::string> names;
    for (int id = 0; id <= kLastMapProvince; ++id) {
        const std::string& line = lines[static_cast<std::size_t>(id + 1)];
        const std::vector<std::string> fields = Fields(line);
        ASSERT_EQ(fields.size(), 53u) << line;
        // Checked apart from the field count, because the count is 53 with or without the closing
        // semicolon.
        EXPECT_EQ(line.back(), ';');
        EXPECT_EQ(fields[0], std::to_string(id));
        EXPECT_TRUE(names.insert(Folded(fields[1])).second) << fields[1];
        // Field 13 is the terrain; 7 is refused although 8 is allowed.
        const int terrain = std::stoi(fields[13]);
        EXPECT_TRUE(terrain <= 6 || terrain == 8) << line;
    }
    // The provinces the editor starts from are land.
    for (const int id : {1, CSampleWorld::kDefaultCapital})
        EXPECT_LE(World().Get(id).terrain, 4) << id;
}

// Rebuilds each province's box from the world and compares it with the stored one, so a box that
// is too large fails just like one that is too small.
void BoundingBoxesHoldEveryPixelAndPositionsLieInside()
{
    const Bytes boxes = ReadBytes(Path("map/boundbox.tbl"));
    ASSERT_EQ(boxes.size(), 16u * kMapProvinceCount);
    // Each box starts inside out, so the first cell found sets all four sides. A province with no
    // cell keeps x2 at -1, which is how province 0 is shown to be absent from the map.
    std::vector<BoundingBox> seen(kMapProvinceCount, BoundingBox{WORLD_WIDTH, WORLD_HEIGHT, -1, -1});
    for (int y = 0; y < WORLD_HEIGHT; y += CSampleWorld::kCell) {
        for (int x = 0; x < WORLD_WIDTH; x += CSampleWorld::kCell) {
            // One sample stands for a whole cell. The far sides are inclusive, hence the added
            // kCell - 1: a province of a single cell at x gets x to x + kCell - 1.
            BoundingBox& box = seen[World().ProvinceAt(x, y)];
            box.x1 = std::min(box.x1, x);
            box.y1 = std::min(box.y1, y);
            box.x2 = std::max(box.x2, x + CSampleWorld::kCell - 1);
            box.y2 = std::max(box.y2, y + CSampleWorld::kCell - 1);
        }
    }
    // The range tests come first, so ProvinceAt is asked only about points on the map.
    auto inside = [](const CSampleWorld::Point& p, int id) {
        return p.x >= 0 && p.y >= 0 && p.x < WORLD_WIDTH && p.y < WORLD_HEIGHT &&
               World().ProvinceAt(p.x, p.y) == static_cast<std::uint32_t>(id);
    };
    EXPECT_EQ(seen[0].x2, -1) << "province 0 on the map";
    for (int id = 1; id <= kLastMapProvince; ++id) {
        // A record is four 32-bit values in the order x1, y1, x2, y2; that of province 7 starts at
        // byte 112.
        const std::size_t at = static_cast<std::size_t>(id) * 16;
        const BoundingBox stored{static_cast<std::int32_t>(Le32(boxes, at)), static_cast<std::int32_t>(Le32(boxes, at + 4)),
                                 static_cast<std::int32_t>(Le32(boxes, at + 8)),
                                 static_cast<std::int32_t>(Le32(boxes, at + 12))};
        EXPECT_EQ(stored, seen[static_cast<std::size_t>(id)]) << id;
        const CSampleWorld::Province& p = World().Get(id);
        EXPECT_TRUE(inside(p.centre, id)) << id;
        EXPECT_TRUE(inside(p.army, id)) << id;
        // Sea zone 0 means the province has no port. Where there is one, the fleet position must
        // lie in the province itself, as the port does, not in the sea zone.
        if (p.portSeaZone != 0) {
            EXPECT_TRUE(inside(p.port, id)) << id;
            EXPECT_TRUE(inside(p.fleet, id)) << id;
        }
        for (const CSampleWorld::Decoration& d : p.decorations) {
            EXPECT_TRUE(inside(d.at, id)) << id;
            EXPECT_TRUE(fs::exists(Path("gfx/map/landscape") /
                                   (std::string(p.terrain == 0   ? "Plains"
                                                : p.terrain == 1 ? "Forest"
                                                : p.terrain == 2 ? "Mountain"
                                                : p.terrain == 3 ? "Desert"
                                                                 : "Marsh") +
                                    std::to_string(d.picture) + ".bmp")))
                << id;
        }
    }
}

// Unpacks the neighbour lists from the file, then checks them against each other and against the
// world's terrain and ports.
void AdjacencyIsSymmetricWithLakesLastStraitsApartAndPortsNextToTheirSea()
{
    const Bytes file = ReadBytes(Path("map/adjacent.tbl"));
    ASSERT_GE(file.size(), 4u * (kMapProvinceCount + 1));
    std::vector<std::vector<std::uint32_t>> lists(kMapProvinceCount);
    for (int id = 0; id <= kLastMapProvince; ++id) {
        // The file opens with one offset per province and one more to close the last list. Offsets
        // count entries, not bytes, and a province's list runs from its own offset up to the next
        // one.
        const std::uint32_t start = Le32(file, static_cast<std::size_t>(id) * 4);
        const std::uint32_t end = Le32(file, static_cast<std::size_t>(id + 1) * 4);
        ASSERT_LE(start, end);
        for (std::uint32_t e = start; e < end; ++e) {
            // Entries of 12 bytes follow the offsets, so entry 2 starts 24 bytes after them. The
            // first value is the neighbour and the second must be 0.
            const std::size_t at = 4u * (kMapProvinceCount + 1) + e * 12u;
            ASSERT_LE(at + 12, file.size());
            lists[static_cast<std::size_t>(id)].push_back(Le32(file, at));
            EXPECT_EQ(Le32(file, at + 4), 0u);
        }
    }
    // Searches the list read from the file, not the world's own neighbours.
    auto has = [&](int a, std::uint32_t b) {
        const auto& list = lists[static_cast<std::size_t>(a)];
        return std::find(list.begin(), list.end(), b) != list.end();
    };
    for (int id = 1; id <= kLastMapProvince; ++id) {
        bool lakeSeen = false;
        for (const std::uint32_t n : lists[static_cast<std::size_t>(id)]) {
            ASSERT_TRUE(n >= 1 && n <= kLastMapProvince);
            EXPECT_TRUE(has(static_cast<int>(n), static_cast<std::uint32_t>(id))) << id << " " << n;
            // Lakes must close a list: sea, lake, lake passes, while lake, sea fails at the sea.
            const bool lake = World().Get(static_cast<int>(n)).terrain == 6;
            EXPECT_FALSE(lakeSeen && !lake) << "lake before another neighbour of " << id;
            lakeSeen = lakeSeen || lake;
        }
        EXPECT_LE(World().FinalNeighbours(id).size(), 15u) << id;
        const CSampleWorld::Province& p = World().Get(id);
        if (p.portSeaZone != 0) {
            EXPECT_EQ(World().Get(p.portSeaZone).terrain, 5) << id;
            EXPECT_TRUE(has(id, static_cast<std::uint32_t>(p.portSeaZone))) << id;
        }
    }
    // The two sides of a strait must not be listed as neighbours, and each needs a port.
    for (const auto& [a, b] : CSampleWorld::StraitPairs()) {
        EXPECT_FALSE(has(a, static_cast<std::uint32_t>(b))) << a << " " << b;
        EXPECT_LE(World().Get(a).terrain, 4);
        EXPECT_NE(World().Get(a).portSeaZone, 0) << a;
        EXPECT_NE(World().Get(b).portSeaZone, 0) << b;
    }
}

// Checks the list of provinces kept for each block, then the shade records, which refer to
// provinces by their slot in that list.
void IdGridAndShadeRecordsNameTheProvincesOfTheirBlock()
{
    const Bytes grid = ReadBytes(Path("map/idgrid.tbl"));
    ASSERT_EQ(grid.size(), 4u * kBlockCount * kIdsPerBlock);
    std::vector<std::set<std::uint32_t>> expected(kBlockCount);
    for (int y = 0; y < WORLD_HEIGHT; y += CSampleWorld::kCell) {
        for (int x = 0; x < WORLD_WIDTH; x += CSampleWorld::kCell)
            expected[static_cast<std::size_t>((x / kBlockSize) * kBlockRows + y / kBlockSize)].insert(
                World().ProvinceAt(x, y));
    }
    for (int b = 0; b < kBlockCount; ++b) {
        std::set<std::uint32_t> listed;
        // Slot 0 of a block stays empty, which is why the slots in the shade records start at 1.
        EXPECT_EQ(Le32(grid, static_cast<std::size_t>(b) * kIdsPerBlock * 4), 0u);
        for (int k = 1; k < kIdsPerBlock; ++k) {
            const std::uint32_t id = Le32(grid, (static_cast<std::size_t>(b) * kIdsPerBlock + k) * 4);
            if (id != 0)
                listed.insert(id);
        }
        // Compared as sets: slot order does not matter, but a missing province and a superfluous
        // one both fail.
        EXPECT_EQ(listed, expected[static_cast<std::size_t>(b)]) << "block " << b;
    }
    const Bytes shade = ReadBytes(Path("map/incgrid.tbl"));
    ASSERT_EQ(shade.size(), 8u * TileCount(0));
    for (int row = 0; row < TileRows(0); ++row) {
        for (int column = 0; column < TileColumns(0); ++column) {
            // Tile records run row by row, unlike the blocks, and take 8 bytes each; the first
            // four are slot numbers.
            const std::size_t at = (static_cast<std::size_t>(row) * TileColumns(0) + column) * 8;
            // The tile's top-left corner decides its block.
            const int block = (column * kTileSize / kBlockSize) * kBlockRows + row * kTileSize / kBlockSize;
            for (int i = 0; i < 4; ++i) {
                const std::uint8_t k = shade[at + i];
                ASSERT_GE(k, 1) << column << "," << row;
                // The slot must hold a province; an empty one would read as 0.
                EXPECT_NE(Le32(grid, (static_cast<std::size_t>(block) * kIdsPerBlock + k) * 4), 0u);
            }
        }
    }
}

// Decodes the tiles through the program's own map code and compares each pixel with the world, so
// the writer and the reader are tested together.
void EveryTileOfEveryLevelDecodesBackToTheWorld()
{
    SetMapDisplayFlags(0);
    CMapProvinceTable provinces;
    CMapProvincesScope scope(provinces);
    auto tiles = std::make_unique<CMapTiles>();
    for (int zoom = 0; zoom < kZoomLevelCount; ++zoom) {
        // File names count from 1 and zoom levels from 0: zoom 0 is read from lightmap1.tbl.
        const Bytes file = ReadBytes(Path(("map/lightmap" + std::to_string(zoom + 1) + ".tbl").c_str()));
        LightmapLevel level;
        ASSERT_TRUE(Succeeded(ParseLightmapLevel(file, zoom, level)));
        tiles->SetLevel(zoom, std::move(level));
        int mismatches = 0;
        for (int row = 0; row < TileRows(zoom); ++row) {
            for (int column = 0; column < TileColumns(zoom); ++column) {
                // Shifting by the zoom turns level pixels into world pixels; at zoom 2 a step of
                // one pixel covers 4 in the world.
                tiles->DecodeTile((column * kTileSize) << zoom, (row * kTileSize) << zoom, zoom);
                tiles->FillIndexBuffer(0, 0, kTileDepth);
                for (int y = 0; y < kTileSize; ++y) {
                    for (int x = 0; x < kTileSize; ++x) {
                        // The buffer holds positions in the tile's province list, which ListEntry
                        // turns into province ids. Its rows lie kBufferStride apart, not
                        // kTileSize.
                        const std::uint32_t decoded =
                            tiles->ListEntry(tiles->IndexBuffer()[y * CMapTiles::kBufferStride + x]);
                        const std::uint32_t expected =
                            World().ProvinceAt((column * kTileSize + x) << zoom, (row * kTileSize + y) << zoom);
                        // Mismatches are summed and reported once per level, so a broken level
                        // does not print a failure for every pixel.
                        mismatches += decoded != expected;
                    }
                }
            }
        }
        EXPECT_EQ(mismatches, 0) << "zoom " << zoom;
    }
}

// Light values grow darker as they rise, with 63 the darkest; the comparisons below depend on that
// direction.
void ReliefIsShadedOnLandFlatAtSeaAndOutlinesEveryProvince()
{
    const CSampleWorld& world = World();
    auto isWater = [&](std::uint32_t id) {
        const int terrain = world.Get(static_cast<int>(id)).terrain;
        return terrain == 5 || terrain == 6;
    };
    // Cell centres lie inside their province at every level: no outline.
    std::set<int> seaLights;
    // Indexed by terrain code, of which 8 is the highest that the province table check admits.
    double spread[9] = {};
    int samples[9] = {};
    // Starts half a cell in, to land on cell centres, and takes every third cell each way.
    for (int y = CSampleWorld::kCell / 2; y < WORLD_HEIGHT; y += CSampleWorld::kCell * 3) {
        for (int x = CSampleWorld::kCell / 2; x < WORLD_WIDTH; x += CSampleWorld::kCell * 3) {
            const std::uint32_t id = world.ProvinceAt(x, y);
            const int light = world.LightAt(x, y, 0);
            if (isWater(id)) {
                seaLights.insert(light);
                continue;
            }
            const int terrain = world.Get(static_cast<int>(id)).terrain;
            // Ruggedness is the mean difference in light between a sample and the point one cell
            // to its east.
            spread[terrain] += std::abs(light - world.LightAt(x + CSampleWorld::kCell, y, 0));
            ++samples[terrain];
        }
    }
    // Every sampled water point, sea or lake, must have the same light.
    EXPECT_EQ(seaLights.size(), 1u);
    // Both terrains need samples before the averages below divide by their counts.
    ASSERT_GT(samples[0], 0);
    ASSERT_GT(samples[2], 0);
    // Mountains are rugged, plains nearly flat.
    EXPECT_GT(spread[2] / samples[2], 2 * spread[0] / samples[0]);
    // The comparison with plains alone would pass with tiny values if plains were perfectly flat.
    EXPECT_GT(spread[2] / samples[2], 1.0);

    // At every level, the last pixel before another province (east, else
    // south) is darker than the pixel before it in the same province.
    for (int zoom = 0; zoom < kZoomLevelCount; ++zoom) {
        // One pixel of the level in world pixels: 1 at zoom 0, 4 at zoom 2.
        const int step = 1 << zoom;
        int outlines = 0;
        int lighter = 0;
        int saturated = 0;
        // Only every fifth row is scanned, but every column in it. The loop bounds keep the pixels
        // one step west, east and south on the map.
        for (int y = 0; y + step < WORLD_HEIGHT; y += step * 5) {
            for (int x = step; x + step < WORLD_WIDTH; x += step) {
                const std::uint32_t id = world.ProvinceAt(x, y);
                // Keeps pixels whose east neighbour is another province and whose west neighbour
                // is not. The west pixel must also have its own province to the south, or it would
                // be an outline itself and no fair measure of the inside.
                if (world.ProvinceAt(x + step, y) == id || world.ProvinceAt(x - step, y) != id ||
                    world.ProvinceAt(x - step, y + step) != id)
                    continue;
                ++outlines;
                // Where the slope is already as dark as light goes, so is its outline.
                const int inside = world.LightAt(x - step, y, zoom);
                // With 40 inside, an outline of 45 passes and one of 40 is counted as a fault. An
                // inside of 63 leaves no room to go darker, so it is counted apart.
                lighter += world.LightAt(x, y, zoom) <= inside && inside < 63;
                saturated += inside == 63;
            }
        }
        EXPECT_GT(outlines, 10000) << "zoom " << zoom;
        EXPECT_EQ(lighter, 0) << "zoom " << zoom;
        // The exempt pixels must stay below one in fifty, or the check above would prove little.
        EXPECT_LT(saturated, outlines / 50) << "zoom " << zoom;
    }
}

// Both scenarios were written by the editor's own writer: opening and saving
// them again changes no byte.
void TheScenariosOpenWithoutABoxAndSaveUnchanged()
{
    CHeadlessPlatform platform(nullptr);
    CPlatformScope scope(platform);
    SetDataDirectory(directory->string());
    // Needs the platform and the data directory set above, and is paired with the release after
    // the loop.
    LoadStartupData();
    for (const char* name : {CSampleScenario::kTemplateName, CSampleScenario::kFullName}) {
        CGame game;
        ASSERT_TRUE(game.OpenScenario(name)) << name;
        EXPECT_TRUE(CheckBeforeSave()) << name; // a playable scenario
        // Saved beside the generated files, so it has to be removed again: the last check would
        // report it as a file the build does not have.
        const fs::path saved = *directory / "saved.scn";
        ASSERT_TRUE(game.Save(saved.string()));
        EXPECT_EQ(ReadBytes(saved), ReadBytes(Path(name))) << name;
        fs::remove(saved);
    }
    ReleaseStartupData();
    // Each box the program would have shown while loading, opening or saving counts as a failure,
    // with its text in the report.
    for (const CHeadlessPlatform::CShownBox& shown : platform.Shown())
        ADD_FAILURE() << DescribeBox(shown.box);
}

// The build wrote its own copy with the command-line tool, in another
// process: the same bytes, file for file, and no file more or less (the
// build's completion mark aside).
void GeneratingAgainGivesTheSameBytes()
{
    const fs::path build = TARNOWYN_SAMPLE_DATA_DIR;
    // Collects paths relative to the root, so that two directories in different places can be
    // compared. Folders are left out, so an empty one goes unnoticed.
    const auto filesBelow = [](const fs::path& root) {
        std::set<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file())
                files.insert(fs::relative(entry.path(), root));
        return files;
    };
    std::set<fs::path> built = filesBelow(build);
    built.erase(".complete");
    const std::set<fs::path> generated = filesBelow(*directory);
    // Compares the names before the contents, so a missing or extra file is reported as such.
    EXPECT_EQ(built, generated);
    for (const fs::path& relative : generated)
        EXPECT_EQ(ReadBytes(*directory / relative), ReadBytes(build / relative)) << relative;
}

} // namespace

// Runs the checks in sequence on one generated directory. A fatal assertion inside a check leaves
// only that check, and the ones after it still run. Each block limits its trace to one check, so a
// failure names where it came from.
TEST(SampleDataWriter, WritesASelfConsistentDirectoryTheSameOnEveryRun)
{
    // The process id keeps test processes running at the same time out of each other's directory;
    // the removal below clears what an earlier process with the same id may have left.
    fs::path path = fs::temp_directory_path() / ("sample-data-test-" + std::to_string(getpid()));
    fs::remove_all(path);
    CSampleDataWriter generated(nullptr);
    ASSERT_TRUE(Succeeded(generated.Write(path.string())));
    // Set only after the write has succeeded, as the checks read both the files and the writer's
    // world.
    directory = &path;
    writer = &generated;
    {
        SCOPED_TRACE("TextKeysAreUniqueAndEveryKeyTheProgramAsksForResolves");
        TextKeysAreUniqueAndEveryKeyTheProgramAsksForResolves();
    }
    {
        SCOPED_TRACE("ProvinceTableHasOneLinePerIdAndUniqueNames");
        ProvinceTableHasOneLinePerIdAndUniqueNames();
    }
    {
        SCOPED_TRACE("BoundingBoxesHoldEveryPixelAndPositionsLieInside");
        BoundingBoxesHoldEveryPixelAndPositionsLieInside();
    }
    {
        SCOPED_TRACE("AdjacencyIsSymmetricWithLakesLastStraitsApartAndPortsNextToTheirSea");
        AdjacencyIsSymmetricWithLakesLastStraitsApartAndPortsNextToTheirSea();
    }
    {
        SCOPED_TRACE("IdGridAndShadeRecordsNameTheProvincesOfTheirBlock");
        IdGridAndShadeRecordsNameTheProvincesOfTheirBlock();
    }
    {
        SCOPED_TRACE("EveryTileOfEveryLevelDecodesBackToTheWorld");
        EveryTileOfEveryLevelDecodesBackToTheWorld();
    }
    {
        SCOPED_TRACE("ReliefIsShadedOnLandFlatAtSeaAndOutlinesEveryProvince");
        ReliefIsShadedOnLandFlatAtSeaAndOutlinesEveryProvince();
    }
    {
        SCOPED_TRACE("TheScenariosOpenWithoutABoxAndSaveUnchanged");
        TheScenariosOpenWithoutABoxAndSaveUnchanged();
    }
    {
        // Stays last, since it expects the directory to hold just what the writer put there.
        SCOPED_TRACE("GeneratingAgainGivesTheSameBytes");
        GeneratingAgainGivesTheSameBytes();
    }
    fs::remove_all(path);
    // Cleared because both point at locals that end with this function.
    directory = nullptr;
    writer = nullptr;
}
