/*
 * Writes small province databases into a temporary directory, loads them and checks the province
 * records that result. The records, the data directory and the map's bounding boxes are global, so
 * the fixture sets them up before each test and puts them back afterwards. Much of the checking
 * concerns repeated loads: the same bytes must give the same records, trace lines and decorations,
 * while a changed file or bounding box must show in the result.
 */
#include "map/ProvinceDatabase.h"

#include "graphics/LandscapeSprite.h"
#include "map/ProvinceRecordsForMap.h"
#include "base/DataPath.h"
#include "base/DebugTrace.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"
#include "support/TestFiles.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

// A province database whose rows are all plain, except the rows given.
std::string Database(const std::map<int, std::string>& special, int rows = 1615, const char* end = "\r\n")
{
    // The header line comes first, followed by rows 0 to rows - 1. The key in special is the
    // position of the line, which need not match the id written in the row; some tests use this to
    // put a foreign id in the middle of the file.
    std::string text = "id;name;x;religion;culture;rest...;" + std::string(end);
    for (int id = 0; id < rows; ++id) {
        const auto found = special.find(id);
        if (found != special.end()) {
            text += found->second + end;
            continue;
        }
        text += std::to_string(id) + ";P" + std::to_string(id) +
                ";x;catholic;french;0;0;0;0;0;0;1;2;0;0;0;GRAI;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;"
                "-1;0;0;-1;0;0;-1;0;0;-1;0;0;Sea;Lake;Europe;#N/A;0;0;0;" +
                end;
    }
    return text;
}

// A row: the named columns, the others as in a plain row.
std::string Row(int id, const std::string& religion, const std::string& goods, const std::string& positions,
                const std::string& decorations, const std::string& cityName, int terrain = 0)
{
    // Positions takes eight numbers, read as x;y pairs with the centre first and the fleet third.
    // Decorations takes four triples of x;y;picture number, where an x of -1 leaves the triple
    // unused. Both must be complete, or every later column shifts.
    return std::to_string(id) + ";Row" + std::to_string(id) + ";x;" + religion + ";dutch;0;0;0;0;0;0;1;2;" +
           std::to_string(terrain) + ";0;0;" + goods + ";0;0;0;0;0;0;0;0;" + positions + ";0;" + decorations +
           ";-;-;-;" + cityName + ";0;0;0;";
}

class ProvinceDatabaseTest : public testing::Test {
protected:
    // The records must exist before the map is pointed at them, and the data directory must be set
    // before Load reads from it.
    void SetUp() override
    {
        CreateProvinceRecords();
        SetMapProvinces(&ProvinceRecordsForMap());
        SetDataDirectory(dir.Path());
    }
    void TearDown() override
    {
        // Bounding boxes are cleared one by one over all 1619 records, since a box left behind
        // would move the centre of any row whose centre is 0;0 in a later test.
        SetDataDirectory(".");
        SetMapProvinces(nullptr);
        ResetAllProvinces();
        for (int id = 0; id < 1619; ++id)
            ProvinceRecordsForMap().SetBoundingBox(id, {});
    }
    // Replaces the file and reads it at once. Tests that want a second read of unchanged bytes
    // call ProvinceDatabase::Load directly.
    bool Load(const std::string& text)
    {
        dir.Write("DB/Province.csv", text);
        return ProvinceDatabase::Load();
    }

    CRecordingPlatform platform;
    CTempDir dir;
};

TEST_F(ProvinceDatabaseTest, ColumnsFillTheRecords)
{
    // The centre of this box is (100 + 301) / 2 = 200 and (200 + 401) / 2 = 300, both rounded
    // down. Provinces 10 and 11 share it, so only their position columns make the difference
    // below.
    ProvinceRecordsForMap().SetBoundingBox(10, {100, 200, 301, 401});
    ProvinceRecordsForMap().SetBoundingBox(11, {100, 200, 301, 401});
    std::map<int, std::string> rows;
    rows[10] = Row(10, "Catholic", "nothing", "0;0;0;0;7;8;0;0", "5;6;1;-1;0;0;9;10;2;-1;0;0", "#N/A");
    rows[11] = Row(11, "pagan", "grai", "0;5;3;4;0;0;9;9", "-1;0;0;-1;0;0;-1;0;0;-1;0;0", "#n/a", 4);
    rows[12] = Row(12, "hinduism", "Coffee", "1;1;1;1;1;1;1;1", "-1;0;0;-1;0;0;-1;0;0;-1;0;0", "Own City", 42);
    // Both line endings must give the same records. The second pass also loads over filled
    // records, so two sprites rather than four shows that decorations are replaced, not added.
    for (const char* end : {"\n", "\r\n"}) {
        ASSERT_TRUE(Load(Database(rows, 1615, end))) << end;
        const CProvince& a = *GetProvince(10);
        EXPECT_STREQ(a.name, "Row10");
        EXPECT_EQ(a.religion, 3);
        EXPECT_EQ(a.defaultReligion, 3);
        EXPECT_EQ(a.goods, 0);
        EXPECT_EQ(a.centre[0], 200); // both zero: the bounding box's centre
        EXPECT_EQ(a.centre[1], 300);
        EXPECT_EQ(a.fleetPosition[0], 7);
        EXPECT_EQ(a.portPosition[0], 200);
        ASSERT_EQ(a.sprites.size(), 2u); // -1 makes none; the triples after it still count
        EXPECT_EQ(a.spriteCount, 2);
        EXPECT_EQ(a.sprites[1]->GetPosition(), (CPoint{9, 10}));
        EXPECT_EQ(a.sprites[1]->Number(), 2);
        // Terrain 0 selects the Plains pictures and the triple's third number selects which one.
        EXPECT_STREQ(a.sprites[1]->Name(), "gfx\\map\\landscape\\Plains2.bmp");
        // The city column held #N/A, in which case the province's own name is used; row 11 shows
        // that lower case works too.
        EXPECT_STREQ(a.cityName, "Row10");
        EXPECT_EQ(a.identifier, (CIdentifier{4, 10}));

        const CProvince& b = *GetProvince(11);
        EXPECT_EQ(b.religion, 7);
        EXPECT_EQ(b.goods, 6);
        EXPECT_EQ(b.centre[0], 0); // (0, 5) is used as it is
        EXPECT_EQ(b.centre[1], 5);
        EXPECT_EQ(b.terrain, 4);
        EXPECT_STREQ(b.cityName, "Row11");

        const CProvince& c = *GetProvince(12);
        EXPECT_EQ(c.religion, 10);
        EXPECT_EQ(c.goods, 20);
        EXPECT_EQ(c.terrain, 0); // 42 is no terrain code
        EXPECT_STREQ(c.cityName, "Own City");
        EXPECT_EQ(GetProvince(13)->culture, 7); // french
    }
}

TEST_F(ProvinceDatabaseTest, StraitsAreAddedOncePerLoad)
{
    // The rows say nothing of straits, so the links checked here come from Load itself. Loading
    // twice would double them if the earlier ones were not cleared.
    const std::string text = Database({});
    ASSERT_TRUE(Load(text));
    ASSERT_TRUE(Load(text));
    int count = 0;
    for (const NeighbourEntry& entry : GetProvince(357)->neighbours)
        count += entry.neighbour == 477 && entry.crossing == kStraitCrossing ? 1 : 0;
    EXPECT_EQ(count, 1);
    EXPECT_EQ(GetProvince(307)->neighbours.size(), 1u);
    EXPECT_TRUE(GetProvince(307)->hasStrait);
}

TEST_F(ProvinceDatabaseTest, ShortMissingOrOddFilesAreRefused)
{
    // The load fails as a whole, yet the 1000 rows present, 0 to 999, are still applied. A short
    // file shows no message box, unlike a missing one.
    EXPECT_FALSE(Load(Database({}, 1000)));
    EXPECT_STREQ(GetProvince(999)->name, "P999");
    EXPECT_STREQ(GetProvince(1000)->name, ""); // keeps its reset state
    EXPECT_TRUE(platform.Shown().empty());

    std::map<int, std::string> rows;
    rows[5] = Row(1615, "catholic", "GRAI", "0;0;0;0;0;0;0;0", "-1;0;0;-1;0;0;-1;0;0;-1;0;0", "#N/A");
    EXPECT_TRUE(Load(Database(rows)));
    EXPECT_STREQ(GetProvince(5)->name, ""); // an id past the provinces: the row is passed over
    EXPECT_STREQ(GetProvince(6)->name, "P6");

    std::remove((dir.Path() + "/DB/Province.csv").c_str());
    EXPECT_FALSE(ProvinceDatabase::Load());
    // Exactly one text also shows that the two loads before it raised none.
    ASSERT_EQ(platform.Texts().size(), 1u);
    EXPECT_NE(platform.Texts()[0].find("excel file not found"), std::string::npos);
}

// Every database field of every record, and its neighbours and decorations.
std::string Records()
{
    // Flattens the records into one string, so that two loads can be compared with a single
    // equality check. It covers all 1619 records, including the four after the last row of the
    // file.
    std::string text;
    for (int id = 0; id < 1619; ++id) {
        const CProvince& p = *GetProvince(id);
        text += std::to_string(p.id) + p.name + "|" + p.cityName;
        // A braced list in a range-for needs one common element type, hence the int conversions on
        // some of the fields.
        for (int value : {p.religion, p.culture, p.column6, p.column10, int(p.column11), p.manpower, p.income,
                          p.terrain, p.mine, p.goods, p.wilderness, p.natives, p.negotiation, p.tolerance,
                          p.centre[0], p.centre[1], p.armyPositionCopy[1], p.fleetPosition[0], p.portPosition[1],
                          p.portSeaZone, p.area, p.region, p.continent, p.linkedProvinces[2], p.spriteCount,
                          int(p.neighbours.size()), int(p.hasStrait), int(p.visible), p.identifier.id})
            text += ";" + std::to_string(value);
        text += ";" + std::to_string(p.ferocity) + ";" + std::to_string(p.efficiency);
        for (const auto& sprite : p.sprites)
            text += ";" + std::string(sprite->Name()) + "@" + std::to_string(sprite->GetPosition().x);
        text += "\n";
    }
    return text;
}

TEST_F(ProvinceDatabaseTest, ReadingTheSameFileAgainGivesWhatTheFirstReadGaveAndAnEditIsRead)
{
    ProvinceRecordsForMap().SetBoundingBox(10, {100, 200, 301, 401});
    std::map<int, std::string> rows;
    // Besides ordinary columns this file has extra fields at the end of a row, a row cut short and
    // a foreign id, so the comparison of two loads covers the irregular paths as well.
    rows[10] = Row(10, "orthodox", "WINE", "0;0;0;0;7;8;0;0", "5;6;1;-1;0;0;9;10;2;-1;0;0", "#N/A", 2) + ";1.5;2";
    rows[20] = "20;Short;x";   // takes the rest of its fields from the next line
    rows[30] = Row(1700, "catholic", "GRAI", "0;0;0;0;0;0;0;0", "-1;0;0;-1;0;0;-1;0;0;-1;0;0", "#N/A");
    const std::string text = Database(rows);
    ASSERT_TRUE(Load(text));
    const std::string first = Records();
    ASSERT_NE(first.find("Row10"), std::string::npos);

    // What a scenario changed is put back, and the map is asked again.
    GetProvince(10)->SetName("Changed");
    GetProvince(10)->religion = 0;
    GetProvince(10)->ClearDecorations();
    ASSERT_TRUE(ProvinceDatabase::Load());
    EXPECT_EQ(Records(), first);
    // The file is unchanged, but row 10 has 0;0 as its centre, so the new box must be used: (0 +
    // 40) / 2 = 20 and (0 + 60) / 2 = 30.
    ProvinceRecordsForMap().SetBoundingBox(10, {0, 0, 40, 60});
    ASSERT_TRUE(ProvinceDatabase::Load());
    EXPECT_EQ(GetProvince(10)->centre[0], 20);
    EXPECT_EQ(GetProvince(10)->centre[1], 30);
    // The first box has to return, because the last comparison with the first snapshot depends on
    // it.
    ProvinceRecordsForMap().SetBoundingBox(10, {100, 200, 301, 401});

    // An edit of the same size, in the same instant, is read.
    std::string edited = text;
    // Five characters replace five, so neither the length nor the position of anything else in the
    // file changes. The city name follows, as it is taken from the province name.
    edited.replace(edited.find("Row10"), 5, "Woe10");
    ASSERT_TRUE(Load(edited));
    EXPECT_STREQ(GetProvince(10)->name, "Woe10");
    EXPECT_STREQ(GetProvince(10)->cityName, "Woe10");

    // A missing file shows its box at every load; the file back reads as before.
    std::remove((dir.Path() + "/DB/Province.csv").c_str());
    EXPECT_FALSE(ProvinceDatabase::Load());
    EXPECT_FALSE(ProvinceDatabase::Load());
    int boxes = 0;
    for (const std::string& shown : platform.Texts())
        boxes += shown.find("excel file not found") != std::string::npos ? 1 : 0;
    EXPECT_EQ(boxes, 2);
    // A failed load leaves the records reset instead of keeping the values of the previous one.
    EXPECT_STREQ(GetProvince(10)->name, "");
    ASSERT_TRUE(Load(text));
    EXPECT_EQ(Records(), first);
}

// A load takes back the decorations a record had only when its row asks for
// the same pictures at the same points, in the same order.
TEST_F(ProvinceDatabaseTest, ALoadKeepsOnlyTheDecorationsItsRowAsksForAgain)
{
    const auto load = [this](const std::string& decorations, int terrain) {
        std::map<int, std::string> rows;
        rows[10] = Row(10, "catholic", "GRAI", "0;0;0;0;0;0;0;0", decorations, "#N/A", terrain);
        return Load(Database(rows));
    };
    // Describes each sprite as name@x,y#number, in order, for example Forest3.bmp@5,6#3 after its
    // directory.
    const auto shown = [] {
        std::vector<std::string> sprites;
        for (const auto& sprite : GetProvince(10)->sprites) {
            const CPoint at = sprite->GetPosition();
            sprites.push_back(std::string(sprite->Name()) + "@" + std::to_string(at.x) + "," +
                              std::to_string(at.y) + "#" + std::to_string(sprite->Number()));
        }
        return sprites;
    };
    const std::string given = "5;6;1;9;10;2;-1;0;0;-1;0;0";
    ASSERT_TRUE(load(given, 1));
    // Kept only to compare addresses: an identical row must give back the very same sprite object,
    // not an equal new one.
    const CLandscapeSprite* first = GetProvince(10)->sprites[0].get();
    ASSERT_TRUE(load(given, 1));
    EXPECT_EQ(GetProvince(10)->sprites[0].get(), first);
    EXPECT_EQ(GetProvince(10)->spriteCount, 2);

    struct CCase {
        const char* decorations;
        int terrain;
        std::vector<std::string> shown;
    };
    const std::string forest = "gfx\\map\\landscape\\Forest";
    // Each case departs from the given row in one respect: a picture number, a point, the order,
    // one decoration fewer, one more, and then the terrain, which changes the picture names while
    // the triples stay the same.
    const CCase cases[] = {
        {"5;6;3;9;10;2;-1;0;0;-1;0;0", 1, {forest + "3.bmp@5,6#3", forest + "2.bmp@9,10#2"}},
        {"5;7;1;9;10;2;-1;0;0;-1;0;0", 1, {forest + "1.bmp@5,7#1", forest + "2.bmp@9,10#2"}},
        {"9;10;2;5;6;1;-1;0;0;-1;0;0", 1, {forest + "2.bmp@9,10#2", forest + "1.bmp@5,6#1"}},
        {"5;6;1;-1;0;0;-1;0;0;-1;0;0", 1, {forest + "1.bmp@5,6#1"}},
        {"5;6;1;9;10;2;11;12;3;-1;0;0", 1, {forest + "1.bmp@5,6#1", forest + "2.bmp@9,10#2", forest + "3.bmp@11,12#3"}},
        {given.c_str(), 2, {"gfx\\map\\landscape\\Mountain1.bmp@5,6#1", "gfx\\map\\landscape\\Mountain2.bmp@9,10#2"}},
        {given.c_str(), 7, {"gfx\\dummy.bmp@5,6#0", "gfx\\dummy.bmp@9,10#0"}}, // terrain without pictures
    };
    for (const CCase& c : cases) {
        // Starts every case from the same two Forest sprites, so that a sprite wrongly kept from
        // them would show up in the result.
        ASSERT_TRUE(load(given, 1));
        ASSERT_TRUE(load(c.decorations, c.terrain));
        EXPECT_EQ(shown(), c.shown) << c.decorations << " terrain " << c.terrain;
        EXPECT_EQ(GetProvince(10)->spriteCount, static_cast<int>(c.shown.size()));
    }
}

// The rows a load of the same bytes gives again still say what they say to a
// trace that listens, even when the load before them had none.
TEST_F(ProvinceDatabaseTest, EveryLoadOfTheSameFileTracesWhatItsRowsSay)
{
    std::map<int, std::string> rows;
    rows[10] = Row(10, "orthodox", "WINE", "0;0;0;0;0;0;0;0", "-1;0;0;-1;0;0;-1;0;0;-1;0;0", "#N/A", 99);
    rows[30] = Row(1700, "catholic", "GRAI", "0;0;0;0;0;0;0;0", "-1;0;0;-1;0;0;-1;0;0;-1;0;0", "#N/A");
    // This load runs before a trace stream is set, so what its rows say goes unrecorded here and
    // must still appear in the loads that follow.
    ASSERT_TRUE(Load(Database(rows)));
    std::FILE* trace = std::tmpfile();
    ASSERT_NE(trace, nullptr);
    SetDebugTraceStream(trace);
    const bool loaded = ProvinceDatabase::Load() && ProvinceDatabase::Load();
    // The stream is detached before anything is checked or closed, so no later trace can write to
    // a closed file.
    SetDebugTraceStream(nullptr);
    EXPECT_TRUE(loaded);
    std::string traced;
    // Going back to the start is also what permits reading from a stream that was just written.
    std::rewind(trace);
    // An int holds every byte value and EOF apart, which a char could not.
    for (int c; (c = std::fgetc(trace)) != EOF;)
        traced += static_cast<char>(c);
    std::fclose(trace);
    const auto count = [&traced](const std::string& text) {
        int found = 0;
        for (std::size_t at = traced.find(text); at != std::string::npos; at = traced.find(text, at + 1))
            ++found;
        return found;
    };
    // Two means once for each of the two traced loads.
    EXPECT_EQ(count("terrain 99 of province 10 is not a terrain code"), 2) << traced;
    EXPECT_EQ(count("row id 1700 is not a province id"), 2) << traced;
    EXPECT_EQ(GetProvince(10)->terrain, 0);
}

TEST_F(ProvinceDatabaseTest, ExtraRecordsGetTheirColours)
{
    // The file ends with row 1614, so records 1615 to 1618 get nothing from it. Province 0 does
    // have a row and is still not visible.
    ASSERT_TRUE(Load(Database({})));
    EXPECT_FALSE(GetProvince(0)->visible);
    EXPECT_TRUE(GetProvince(1615)->fullBright);
    EXPECT_FALSE(GetProvince(1617)->fullBright);
    EXPECT_EQ(GetProvince(1618)->identifier, (CIdentifier{4, 1618}));
    EXPECT_EQ(ProvinceDatabase::ReligionFromWord("SHIITE"), 6);
    // The word gives 7, the same number that pagan gives in the column test.
    EXPECT_EQ(ProvinceDatabase::ReligionFromWord("counterreform"), 7);
}

} // namespace
