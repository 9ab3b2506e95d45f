/*
 * Checks the table of map modes and the colours, dimming and legends the modes give a small world
 * of four provinces. The provinces, the view, the mode and the dirty marks are shared by the whole
 * program, so MapModeWorld clears them before and after each test. A test changes province
 * records, applies a mode with SetMapMode or refreshes one province, and then reads the packed
 * colour column back through Scale, Dimmed and Colour. The EveryMapMode tests run once for each
 * table entry.
 */
#include "map/MapModeTable.h"

#include "base/DataPath.h"
#include "data/ColourCodes.h"
#include "data/CountryDatabase.h"
#include "map/MapDisplayFlags.h"
#include "map/MapModes.h"
#include "map/MapProvinceTable.h"
#include "map/MapView.h"
#include "map/ModePalette.h"
#include "support/TestFiles.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <ostream>
#include <vector>

// Test names and messages show a mode by its word.
void PrintTo(const CMapModeEntry& mode, std::ostream* os)
{
    *os << mode.word;
}

namespace {

// The map's own records: land provinces 1 and 2 border each other and the
// water province 3; land province 4 borders 2 and belongs to nobody.
// Country 3 owns, controls, knows and calls national province 1 and knows
// 2 and 3; country 4 holds 2. Province 2 is the selected one.
class MapModeWorld {
protected:
    MapModeWorld()
    {
        Reset();
        CMapProvinceTable& p = Provinces();
        Border(1, 2);
        Border(1, 3);
        Border(2, 3);
        Border(2, 4);
        p.SetTerrain(3, 5);
        for (const int id : {1, 2})
            p.SetOwner(id, id + 2);
        for (const int id : {1, 2})
            p.SetController(id, id + 2);
        for (const int id : {1, 2, 3})
            p.SetKnownBy(id, 3, true);
        p.SetNationalProvinceOf(1, 3, true);
        p.SetReligion(1, 3);
        p.SetReligion(2, 5);
        p.SetReligion(4, 3);
        p.SetCulture(1, 7);
        p.SetCulture(2, 8);
        p.SetTradeCentreSeat(1, 1);
        p.SetTradeCentreSeat(2, 2);
        CMapView::SelectProvince(2);
    }
    ~MapModeWorld() { Reset(); }
    // A copy's destructor would reset the shared records while the first object still relies on
    // them.
    MapModeWorld(const MapModeWorld&) = delete;
    MapModeWorld& operator=(const MapModeWorld&) = delete;

    static CMapProvinceTable& Provinces() { return MapProvinceTable(); }

    static void Reset()
    {
        Provinces().ResetRecords();
        CMapView::Reset();
        SetMapDisplayFlags(0);
        SetMapMode(0, kMapModeTerrain);
        // Setting the mode can mark provinces or the map for redrawing, so the marks are cleared
        // last.
        TakeDirtyProvinces();
        ClearMapDirty();
    }

    static void Border(int a, int b)
    {
        for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
            // The list is set as a whole, so the borders made by earlier calls have to be carried
            // over.
            std::vector<NeighbourEntry> list(Provinces().Neighbours(from).begin(), Provinces().Neighbours(from).end());
            list.push_back({static_cast<std::uint32_t>(to), 0, 0});
            Provinces().SetNeighbours(from, static_cast<int>(list.size()), list);
        }
    }

    // The column packs the scale number with a half-bright flag. The mask drops the flag, so a
    // dimmed and a bright province of one colour compare equal.
    static int Scale(int p) { return Provinces().ColourColumn(p) & CMapProvinceTable::kScaleBits; }
    static bool Dimmed(int p) { return (Provinces().ColourColumn(p) & CMapProvinceTable::kHalfBrightBit) != 0; }
    // The colour code a province shows in a whole-world mode.
    static int Colour(int p) { return Scale(p) - kFirstModeColourScale; }
};

class EveryMapMode : public testing::TestWithParam<CMapModeEntry>, protected MapModeWorld {};

TEST_P(EveryMapMode, IsFoundByItsIdAndItsWordInAnyCase)
{
    const CMapModeEntry& mode = GetParam();
    ASSERT_NE(FindMapMode(mode.id), nullptr);
    EXPECT_STREQ(FindMapMode(mode.id)->name, mode.name);
    std::string upper = mode.word;
    // std::toupper is undefined for a negative char, hence the cast to unsigned char.
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(FindMapModeByWord(upper), FindMapMode(mode.id));
}

TEST_P(EveryMapMode, KeepsTheSeasLookAndTheSelectionsShadingAndMarksTheCountryInTheWholeWorldModes)
{
    const CMapModeEntry& mode = GetParam();
    const bool wholeWorld = mode.scope == MapModeScope::WholeWorld;
    // Country 3 holds province 1, so the whole-world modes dim province 2 of country 4 and the
    // unowned province 4, but not province 1.
    SetMapMode(3, mode.id);
    EXPECT_EQ(Scale(3), TerrainColourScale(5));
    EXPECT_FALSE(Dimmed(3));
    // Province 2 is selected: a mode that darkens the selection gives it offset 0, the others
    // leave it at kModeBrightness like province 1.
    EXPECT_EQ(Provinces().BrightnessOffset(2), mode.darkensSelection ? 0 : kModeBrightness);
    EXPECT_EQ(Provinces().BrightnessOffset(1), kModeBrightness);
    EXPECT_FALSE(Dimmed(1));
    EXPECT_EQ(Dimmed(2), wholeWorld);
    EXPECT_EQ(Dimmed(4), wholeWorld);

    // Country 0 stands for no country to mark, so nothing is dimmed, whatever the mode.
    SetMapMode(0, mode.id);
    for (const int p : {1, 2, 3, 4})
        EXPECT_FALSE(Dimmed(p)) << p;
}

TEST_P(EveryMapMode, NamesWhatTheColourOfLandMeans)
{
    const CMapModeEntry& mode = GetParam();
    SetMapMode(3, mode.id);
    // Asks about province 1 for country 3. Where the mode has a value, rfind from position 0 tests
    // that the legend starts with the mode's name and a colon.
    const std::string legend = MapModeLegend(mode.id, 1, 3);
    if (mode.id == kMapModeTerrain)
        EXPECT_EQ(legend, "");
    else if (mode.value != nullptr)
        EXPECT_EQ(legend.rfind(std::string(mode.name) + ": ", 0), 0u) << legend;
    else
        EXPECT_NE(legend, "");
    EXPECT_EQ(MapModeLegend(mode.id, 3, 3), ""); // water
}

// Googletest accepts only letters, digits and underscores in such a name and wants each one
// unique, so the modes' words have to keep to that.
std::string ModeWord(const testing::TestParamInfo<CMapModeEntry>& info)
{
    return info.param.word;
}

INSTANTIATE_TEST_SUITE_P(MapModeTable, EveryMapMode, testing::ValuesIn(MapModeTable().begin(), MapModeTable().end()),
                         ModeWord);

TEST(MapModeTable, KeepsTheIdsThatFilesUseAndNumbersTheRestAfterThem)
{
    const std::vector<std::string> words = {"terrain",   "known",    "controlled", "owned", "national",
                                            "political", "religion", "culture",    "trade"};
    ASSERT_EQ(MapModeTable().size(), words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        // An id is the table position plus one: terrain is 1 and trade is 9. Inserting a mode
        // before the end would shift the ids after it.
        EXPECT_EQ(MapModeTable()[i].id, static_cast<int>(i) + 1);
        EXPECT_EQ(MapModeTable()[i].word, words[i]);
    }
    EXPECT_EQ(FindMapMode(0), nullptr);
    EXPECT_EQ(FindMapMode(10), nullptr);
    // The start of "political" is not enough; the whole word has to match.
    EXPECT_EQ(FindMapModeByWord("politic"), nullptr);
}

class WholeWorldModes : public testing::Test, protected MapModeWorld {};

// Provinces 1 and 2 border and show different values; province 4 shows the
// value of 1 in the religion mode (they do not border) and none in the
// others.
TEST_F(WholeWorldModes, BorderingValuesLookUnlikeAndLandOfNoValueIsNeutral)
{
    for (const int mode : {kMapModePolitical, kMapModeReligion, kMapModeCulture, kMapModeTrade}) {
        SetMapMode(0, mode);
        // Stops at a negative code, which would mean that the province is on no scale of these
        // modes and has no palette colour to compare.
        ASSERT_GE(Colour(1), 0) << mode;
        ASSERT_GE(Colour(2), 0) << mode;
        EXPECT_GE(ColourDistance(ModeColourRgb(Colour(1)), ModeColourRgb(Colour(2))), kDistinctColourDistance) << mode;
        EXPECT_EQ(Scale(4), mode == kMapModeReligion ? Scale(1) : kNeutralScale) << mode;
    }
}

TEST_F(WholeWorldModes, EveryReligionHasAColourOfItsOwnUnlikeEveryOther)
{
    // Religion r goes to province 10 + r and borders each religion before it, which gives 11 * 10
    // / 2 = 55 bordering pairs. No two religions can then share a colour for want of a border.
    for (int religion = 0; religion < 11; ++religion) {
        Provinces().SetReligion(10 + religion, religion);
        for (int other = 0; other < religion; ++other)
            Border(10 + religion, 10 + other);
    }
    SetMapMode(0, kMapModeReligion);
    for (int a = 10; a < 21; ++a)
        for (int b = 10; b < a; ++b)
            EXPECT_GE(ColourDistance(ModeColourRgb(Colour(a)), ModeColourRgb(Colour(b))), kDistinctColourDistance)
                << a << " " << b;
}

class PoliticalMode : public WholeWorldModes {
protected:
    void SetUp() override
    {
        SetDataDirectory(dir.Path());
        // The first colour is the country's own and the second its fallback. HAB and HOL both
        // start with red, so they clash where they border, while POR starts with green.
        dir.Write("db/country.csv", "Tag;A;B;Group;C1;C2;C3;C4;P0;P1;P2;P3;P4;P5;P6;P7;X;\n"
                                    "HAB;Red;White;latin;HAB;HAB;HAB;HAB;5;5;5;5;5;5;5;5;0;\n"
                                    "HOL;Red;Blue;latin;HOL;HOL;HOL;HOL;5;5;5;5;5;5;5;5;0;\n"
                                    "POR;Green;Blue;latin;POR;POR;POR;POR;5;5;5;5;5;5;5;5;0;\n"
                                    "END;\n");
        LoadCountryDatabase();
    }
    void TearDown() override
    {
        // The database and the data directory outlive the fixture, so both are put back before dir
        // goes away.
        ResetCountryDatabase();
        SetDataDirectory(".");
    }

    CTempDir dir;
};

// Countries 3, 4 and 5 are HAB, HOL and POR.
TEST_F(PoliticalMode, ACountryShowsItsDatabaseColourAndABorderingOneWithTheSameTakesItsSecond)
{
    SetMapMode(0, kMapModePolitical);
    // HAB, country 3, is the lower value and keeps red, so HOL in the bordering province 2 falls
    // back to blue.
    EXPECT_EQ(Colour(1), ColourCode("Red"));
    EXPECT_EQ(Colour(2), ColourCode("Blue"));

    // Apart, both are red.
    Provinces().SetOwner(2, 0);
    // HOL now holds just province 4, whose one neighbour is the unowned province 2, so it no
    // longer touches HAB.
    Provinces().SetOwner(4, 4);
    SetMapMode(0, kMapModePolitical);
    EXPECT_EQ(Colour(4), ColourCode("Red"));
}

TEST_F(PoliticalMode, AChangedOwnerRedrawsItsProvinceOrTheWholeMapWhenOtherCountriesChangeColour)
{
    SetMapMode(0, kMapModePolitical);
    // Clears the marks left by setting the mode, so that those checked below come from
    // RefreshProvinceColour.
    TakeDirtyProvinces();
    ClearMapDirty();

    // POR takes the unowned province 4 in its own green: only 4 changes.
    Provinces().SetOwner(4, 5);
    // POR now borders HOL, which shows blue in province 2. Green is unlike it, so no other
    // country's colour moves.
    RefreshProvinceColour(4);
    EXPECT_FALSE(IsMapDirty());
    EXPECT_EQ(TakeDirtyProvinces(), std::vector<int>{4});
    EXPECT_EQ(Colour(4), ColourCode("Green"));

    // With HAB gone from province 1, HOL is red again everywhere.
    Provinces().SetOwner(1, 5);
    // HAB holds no land any more, so HOL need not avoid red. Province 2 changes colour although
    // province 1 was refreshed, so marking province 1 alone would leave the old blue on screen.
    RefreshProvinceColour(1);
    EXPECT_TRUE(IsMapDirty());
    EXPECT_EQ(Colour(2), ColourCode("Red"));
    EXPECT_EQ(Colour(1), ColourCode("Green"));
}

} // namespace
