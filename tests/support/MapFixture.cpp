/*
 * Turns map tables held in memory into the bytes of their files, and builds tile records, levels
 * and colour-scale texts for tests. The fixture's tables are encoded only when Write or one of the
 * file methods runs, so a test has to change them before that call. Encoder results go through
 * EXPECT_TRUE: a failure marks the test as failed, but the function carries on and returns
 * whatever its buffer holds.
 */
#include "support/MapFixture.h"

#include "support/ResultAssertions.h"

#include "map/ColourScale.h"
#include "map/MapGeometry.h"
#include "mapencoder/LightmapBuilder.h"
#include "support/DataFixture.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

// Copies by iterator range, so zero bytes inside a table survive; CTempDir::Write takes a string.
std::string AsText(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

// The plain scales come with LF and are converted here, so an untouched fixture writes its colour
// scales with CR LF.
CMapFixture::CMapFixture()
    : neighbours(kMapProvinceCount), shade(static_cast<std::size_t>(TileCount(0))), defaultTile(OneProvinceTile(1)),
      colourScales(WithLineEnds(PlainColourScales(), LineEnds::CrLf))
{
}

std::vector<std::uint8_t> CMapFixture::LevelFile(int zoom) const
{
    CLightmapBuilder builder(zoom);
    // Keys sort by zoom, then column, then row, so the tiles set by a test go in column by column,
    // before the default ones.
    for (const auto& [key, record] : tiles) {
        const auto [z, column, row] = key;
        if (z == zoom) {
            EXPECT_TRUE(Succeeded(builder.SetTile(column, row, record)));
        }
    }
    for (int row = 0; row < TileRows(zoom); ++row) {
        for (int column = 0; column < TileColumns(zoom); ++column) {
            // Skips tiles already set above, so SetTile runs once for each place in the level.
            if (tiles.count({zoom, column, row}) == 0) {
                EXPECT_TRUE(Succeeded(builder.SetTile(column, row, defaultTile)));
            }
        }
    }
    std::vector<std::uint8_t> file;
    EXPECT_TRUE(Succeeded(builder.Build(file)));
    return file;
}

std::vector<std::uint8_t> CMapFixture::AdjacencyFile() const
{
    std::vector<std::uint8_t> file;
    EXPECT_TRUE(Succeeded(EncodeAdjacency(neighbours, file)));
    return file;
}

std::vector<std::uint8_t> CMapFixture::ShadeFile() const
{
    std::vector<std::uint8_t> file;
    EXPECT_TRUE(Succeeded(EncodeShadeRecords(shade, file)));
    return file;
}

void CMapFixture::Write(const CTempDir& dir) const
{
    dir.Write("map/boundbox.tbl", AsText(EncodeBoundingBoxes(boxes)));
    dir.Write("map/adjacent.tbl", AsText(AdjacencyFile()));
    dir.Write("map/idgrid.tbl", AsText(EncodeIdGrid(idGrid)));
    dir.Write("map/incgrid.tbl", AsText(ShadeFile()));
    // File numbers start at 1: zoom 0 goes to map/lightmap1.tbl.
    for (int zoom = 0; zoom < kZoomLevelCount; ++zoom)
        dir.Write("map/lightmap" + std::to_string(zoom + 1) + ".tbl", AsText(LevelFile(zoom)));
    // Written as it stands, so a test that replaces the text also chooses its line ends.
    dir.Write("map/colorscales.csv", colourScales);
}

std::string WarmColourScales()
{
    std::string scales;
    for (int s = 0; s < kColourScaleCount; ++s)
        scales += "free\nfree\n0;0;0;0\n250;200;150;20\n250;200;150;40\n255;255;255;64\n";
    return scales;
}

std::string PlainColourScales()
{
    static const int kPositions[4] = {0, 20, 40, 64};
    std::string text;
    for (int s = 0; s < 26; ++s) {
        text += "Scale " + std::to_string(s) + ";\nred;green;blue;position\n";
        for (int k = 0; k < 4; ++k) {
            // Scale 3, stop 2 gives "23;24;25;40". The largest component is 25 + 2 + 30 = 57.
            text += std::to_string(s + 10 * k) + ";" + std::to_string(s + 1 + 10 * k) + ";" +
                    std::to_string(s + 2 + 10 * k) + ";" + std::to_string(kPositions[k]) + "\n";
        }
    }
    return text;
}

std::vector<std::uint8_t> OneProvinceTile(std::uint16_t id, std::uint8_t light)
{
    TileContent content;
    content.entries = {id};
    content.light.fill(light);
    return EncodeOrFail(content);
}

std::vector<std::uint8_t> EncodeOrFail(const TileContent& content, TreeSplit split)
{
    std::vector<std::uint8_t> record;
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros need a function returning
    // void.
    EXPECT_TRUE(Succeeded(EncodeTile(content, split, record)));
    return record;
}

LightmapLevel MakeLevel(int zoom, const std::vector<std::uint8_t>& fill,
                        const std::map<std::pair<int, int>, std::vector<std::uint8_t>>& tiles)
{
    CLightmapBuilder builder(zoom);
    for (int row = 0; row < TileRows(zoom); ++row) {
        for (int column = 0; column < TileColumns(zoom); ++column) {
            // Keys here are (column, row) without the zoom, unlike those of CMapFixture::tiles.
            if (tiles.count({column, row}) == 0) {
                EXPECT_TRUE(Succeeded(builder.SetTile(column, row, fill)));
            }
        }
    }
    // Runs in key order, not in the order a test lists the tiles: of (1, 0) and (0, 5), (1, 0) is
    // stored last.
    for (const auto& [where, record] : tiles)
        EXPECT_TRUE(Succeeded(builder.SetTile(where.first, where.second, record)));
    std::vector<std::uint8_t> file;
    EXPECT_TRUE(Succeeded(builder.Build(file)));
    LightmapLevel level;
    EXPECT_TRUE(Succeeded(ParseLightmapLevel(file, zoom, level)));
    return level;
}
