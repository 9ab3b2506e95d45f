/*
 * Holds the table of map modes and answers what a mode says about a province. A row either colours
 * a province directly through a colour function, or gives it a value, with preferred colours and a
 * palette in the form AssignDistinctColours takes. Colours and legends go through the same
 * helpers, such as HoldingOf or OwnerValue, so that the text agrees with the colour. Callers find
 * a row by id or word, or ask MapModeLegend, which filters out water and bad ids before it calls
 * the row's legend function. A country of 0 means that none is chosen.
 */
#include "map/MapModeTable.h"

#include "base/AsciiCase.h"
#include "base/DebugTrace.h"
#include "data/ColourCodes.h"
#include "data/CountryDatabase.h"
#include "data/CountryTags.h"
#include "data/CultureTable.h"
#include "data/Religion.h"
#include "map/MapGeometry.h"
#include "map/MapProvinces.h"
#include "map/ModePalette.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"

#include <array>

namespace {

// The file's scales that the modes of one country use.
constexpr int kOwnScale = 1;
constexpr int kPlainScale = 2;
constexpr int kOtherScale = 10;
constexpr int kPartlyOwnScale = 11;
// Also the scale TerrainColourScale gives terrains 5 and 6, so known water looks alike in the
// terrain mode and the country modes.
constexpr int kWaterScale = 23;

std::string Named(int country)
{
    return CountryName(country);
}

// --- The modes of one country -------------------------------------------

CModeColour TerrainColour(const CMapProvinces& provinces, int p, int /*country*/)
{
    return {TerrainColourScale(provinces.Terrain(p))};
}

// The knowledge test comes before the water test, so unknown sea looks like unknown land; only
// known provinces show the difference.
CModeColour KnownColour(const CMapProvinces& provinces, int p, int country)
{
    if (!provinces.IsKnownBy(p, country))
        return {kOtherScale, 0};
    return {IsWaterTerrain(provinces.Terrain(p)) ? kWaterScale : kPlainScale};
}

std::string KnownLegend(const CMapModeEntry&, const CMapProvinces& provinces, int p, int country)
{
    if (country == 0)
        return {};
    return (provinces.IsKnownBy(p, country) ? "Known to " : "Not known to ") + Named(country);
}

// What a province is to the country in the control and ownership modes:
// `first` is the controller or the owner the mode is about, `second` the
// other one.
enum class Holding { Water, Nobody, Own, OnlyOther, Foreign };

// Sorts a province by tests whose order decides. With country 3, controller 7 and owner 3, the
// control mode gets OnlyOther; with controller 0 it gets Nobody, though 3 still owns the province.
// With country 0 a held province is Foreign, since 0 also stands for no holder and must not match
// as one.
Holding HoldingOf(const CMapProvinces& provinces, int p, int first, int second, int country)
{
    if (IsWaterTerrain(provinces.Terrain(p)))
        return Holding::Water;
    if (first == 0)
        return Holding::Nobody;
    if (country != 0 && first == country)
        return Holding::Own;
    if (country != 0 && second == country)
        return Holding::OnlyOther;
    return Holding::Foreign;
}

int HoldingScale(Holding holding)
{
    switch (holding) {
    case Holding::Water:
        return kWaterScale;
    case Holding::Nobody:
        return kPlainScale;
    case Holding::Own:
        return kOwnScale;
    case Holding::OnlyOther:
        return kPartlyOwnScale;
    case Holding::Foreign:
        break;
    }
    return kOtherScale;
}

Holding ControlOf(const CMapProvinces& provinces, int p, int country)
{
    return HoldingOf(provinces, p, provinces.Controller(p), provinces.Owner(p), country);
}

// The same test with the roles swapped: a province that country 5 owns and country 3 controls is
// Own to 5 here, but OnlyOther to 5 in ControlOf.
Holding OwnershipOf(const CMapProvinces& provinces, int p, int country)
{
    return HoldingOf(provinces, p, provinces.Owner(p), provinces.Controller(p), country);
}

CModeColour ControlColour(const CMapProvinces& provinces, int p, int country)
{
    return {HoldingScale(ControlOf(provinces, p, country))};
}

CModeColour OwnershipColour(const CMapProvinces& provinces, int p, int country)
{
    return {HoldingScale(OwnershipOf(provinces, p, country))};
}

std::string ControlLegend(const CMapModeEntry&, const CMapProvinces& provinces, int p, int country)
{
    switch (ControlOf(provinces, p, country)) {
    case Holding::Water:
        return {};
    case Holding::Nobody:
        return "Controlled by nobody";
    case Holding::Own:
        return "Controlled by " + Named(country);
    case Holding::OnlyOther:
        return "Owned by " + Named(country) + ", controlled by another country";
    case Holding::Foreign:
        break;
    }
    // With no country chosen there is none to be other than, so the text only says that somebody
    // controls it.
    return country != 0 ? "Controlled by another country" : "Controlled";
}

std::string OwnershipLegend(const CMapModeEntry&, const CMapProvinces& provinces, int p, int country)
{
    switch (OwnershipOf(provinces, p, country)) {
    case Holding::Water:
        return {};
    case Holding::Nobody:
        return "Owned by nobody";
    case Holding::Own:
        return "Owned by " + Named(country);
    case Holding::OnlyOther:
        return "Controlled by " + Named(country) + ", owned by another country";
    case Holding::Foreign:
        break;
    }
    return country != 0 ? "Owned by another country" : "Owned";
}

bool IsNational(const CMapProvinces& provinces, int p, int country)
{
    // Country 0 has no national provinces, so the record is not asked about it.
    return country != 0 && provinces.IsNationalProvinceOf(p, country);
}

CModeColour NationalColour(const CMapProvinces& provinces, int p, int country)
{
    if (IsWaterTerrain(provinces.Terrain(p)))
        return {kWaterScale};
    return {IsNational(provinces, p, country) ? kOwnScale : kPlainScale};
}

std::string NationalLegend(const CMapModeEntry&, const CMapProvinces& provinces, int p, int country)
{
    if (country == 0)
        return {};
    return (IsNational(provinces, p, country) ? "National province of " : "Not a national province of ") +
           Named(country);
}

// --- The whole-world modes ------------------------------------------------

constexpr std::array<int, kColourCodeCount> kEveryColour = {
    kBlack, kGreen, kOrange, kLightBlue, kLightGray, kLightBrown, kDarkYellow, kYellow, kDarkGray, kLightYellow,
    kGray, kDarkGreen, kBlue, kLightRed, kWhite, kDarkBrown, kRed, kLightGreen, kLightOrange, kBrown, kDarkBlue,
    kDarkRed, kDarkOrange,
};

// The colours without the greys and the dark blue of the sea, each unlike
// the one before: the modes of other values than countries take them in turn.
constexpr std::array<int, 23> kHues = {
    kRed,  kTurquoise, kYellow, kPurple, kLightYellow, kDarkRed,    kLightBlue,  kDarkGreen,
    kPink, kBlue,      kOrange, kTeal,   kMagenta,     kLightGreen, kDarkBrown,  kLavender,
    kDarkOrange, kLightOrange, kGreen, kLightRed, kBrown, kDarkYellow, kLightBrown,
};

// One colour each, every two well apart (kDistinctColourDistance), so that
// no religion needs another.
constexpr std::array<int, kReligionCount> kReligionColours = {
    kLightBlue,  // protestant
    kPurple,     // reformed
    kDarkOrange, // counter-reformed catholic
    kYellow,     // catholic
    kDarkRed,    // orthodox
    kDarkGreen,  // sunni
    kLightGreen, // shiite
    kTeal,       // pagan
    kLightRed,   // confucian
    kPink,       // buddhist
    kMagenta,    // hindu
};

bool IsLand(const CMapProvinces& provinces, int p)
{
    return p > 0 && !IsWaterTerrain(provinces.Terrain(p));
}

int OwnerValue(const CMapProvinces& provinces, int p)
{
    const int owner = provinces.Owner(p);
    return owner > 0 ? owner : kNoModeValue;
}

int ReligionValue(const CMapProvinces& provinces, int p)
{
    const int religion = provinces.Religion(p);
    // IsReligion decides, not a test for above 0, because religion 0 has the first entry of
    // kReligionColours.
    return IsReligion(religion) ? religion : kNoModeValue;
}

int CultureValue(const CMapProvinces& provinces, int p)
{
    const int culture = provinces.Culture(p);
    return culture > 0 && IsCultureIndex(culture) ? culture : kNoModeValue;
}

int TradeValue(const CMapProvinces& provinces, int p)
{
    const int seat = provinces.TradeCentreSeat(p);
    return seat > 0 ? seat : kNoModeValue;
}

// The country database's two colours.
int CountryColour(int country, int rank)
{
    const CCountryDatabaseRow& row = CountryDatabaseRow(country);
    // Rank 2 ends the list; a country that can have neither colour beside its neighbours takes one
    // from kEveryColour.
    return rank == 0 ? row.colourA : rank == 1 ? row.colourB : kNoModeValue;
}

int ReligionColour(int religion, int rank)
{
    return rank == 0 && IsReligion(religion) ? kReligionColours[static_cast<std::size_t>(religion)] : kNoModeValue;
}

// Wraps round the 23 hues: value 25 wishes for index 2, kYellow, the same as value 2. Both may
// have it unless they border each other, and then the lower value has first claim. The value must
// be 0 or more, since a negative one would turn into a huge number before the remainder is taken.
int SpreadHue(int value, int rank)
{
    return rank == 0 ? kHues[static_cast<std::size_t>(value) % kHues.size()] : kNoModeValue;
}

std::string WorldLegend(const CMapModeEntry& mode, const std::string& what)
{
    return std::string(mode.name) + ": " + what;
}

std::string PoliticalLegend(const CMapModeEntry& mode, const CMapProvinces& provinces, int p, int)
{
    const int owner = OwnerValue(provinces, p);
    return WorldLegend(mode, owner != kNoModeValue ? Named(owner) : std::string("unowned"));
}

std::string ReligionLegend(const CMapModeEntry& mode, const CMapProvinces& provinces, int p, int)
{
    const int religion = ReligionValue(provinces, p);
    return WorldLegend(mode, religion != kNoModeValue ? ReligionName(religion) : "none");
}

std::string CultureLegend(const CMapModeEntry& mode, const CMapProvinces& provinces, int p, int)
{
    const int culture = CultureValue(provinces, p);
    return WorldLegend(mode, culture != kNoModeValue ? CultureName(culture) : "none");
}

// A centre of trade is named by its seat.
std::string TradeLegend(const CMapModeEntry& mode, const CMapProvinces& provinces, int p, int)
{
    const int seat = TradeValue(provinces, p);
    if (seat == kNoModeValue)
        return WorldLegend(mode, "none");
    const CProvince* province = GetProvince(seat);
    // A seat without a province record is named by its number, such as "province 412".
    return WorldLegend(mode, province != nullptr ? std::string(province->name) : "province " + std::to_string(seat));
}

constexpr auto kOne = MapModeScope::OneCountry;
constexpr auto kWorld = MapModeScope::WholeWorld;

// Rows are filled by position, so the order of CMapModeEntry's fields matters. A row has either a
// colour function or the trio of value function, preferred colours and palette, with null and {}
// in place of the other kind. The scope does not tell which kind a row is: Terrain is kWorld yet
// uses a colour function. Terrain also has no legend, which MapModeLegend must allow for.
const CMapModeEntry kModes[] = {
    {kMapModeTerrain, "Terrain", "terrain", kWorld, "every province by its terrain", TerrainColour, nullptr, nullptr,
     {}, nullptr, true},
    {kMapModeKnown, "Known", "known", kOne, "the provinces the country knows", KnownColour, nullptr, nullptr, {},
     KnownLegend, false},
    {kMapModeControl, "Controlled", "controlled", kOne, "the provinces the country controls", ControlColour, nullptr,
     nullptr, {}, ControlLegend, true},
    {kMapModeOwnership, "Owned", "owned", kOne, "the provinces the country owns", OwnershipColour, nullptr, nullptr,
     {}, OwnershipLegend, true},
    {kMapModeNational, "National", "national", kOne, "the country's national provinces", NationalColour, nullptr,
     nullptr, {}, NationalLegend, true},
    {kMapModePolitical, "Political", "political", kWorld, "every province in its owner's colour", nullptr, OwnerValue,
     CountryColour, kEveryColour, PoliticalLegend, true},
    {kMapModeReligion, "Religion", "religion", kWorld, "every province in its religion's colour", nullptr,
     ReligionValue, ReligionColour, kHues, ReligionLegend, true},
    {kMapModeCulture, "Culture", "culture", kWorld, "every province in its culture's colour", nullptr, CultureValue,
     SpreadHue, kHues, CultureLegend, true},
    {kMapModeTrade, "Trade", "trade", kWorld, "every province in its centre of trade's colour", nullptr, TradeValue,
     SpreadHue, kHues, TradeLegend, true},
};

} // namespace

std::span<const CMapModeEntry> MapModeTable()
{
    // The span looks at a static array, so it and the pointers the finders return stay good for
    // the whole program.
    return kModes;
}

const CMapModeEntry* FindMapMode(int id)
{
    for (const CMapModeEntry& mode : kModes) {
        if (mode.id == id)
            return &mode;
    }
    return nullptr;
}

const CMapModeEntry* FindMapModeByWord(std::string_view word)
{
    // The view need not end in a null character, but the comparison takes C strings, hence the
    // copy; "POLITICAL" finds the mode "political".
    const std::string text(word);
    for (const CMapModeEntry& mode : kModes) {
        if (AsciiEqualNoCase(mode.word, text.c_str()))
            return &mode;
    }
    return nullptr;
}

std::string MapModeLegend(int mode, int province, int country)
{
    const CMapModeEntry* entry = FindMapMode(mode);
    const CMapProvinces& provinces = MapProvinces();
    // The range is checked before IsLand, which reads the province's terrain. The result is empty
    // for an unknown mode, for Terrain, for water and for ids outside 1..1614.
    if (entry == nullptr || entry->legend == nullptr || province < 1 || province > kLastMapProvince ||
        !IsLand(provinces, province))
        return {};
    return entry->legend(*entry, provinces, province, country);
}

bool IsWaterTerrain(int terrain)
{
    // The two terrains that TerrainColourScale sends to kWaterScale; the lists must agree, or
    // water would get one colour in the terrain mode and another elsewhere.
    return terrain == 5 || terrain == 6;
}

int TerrainColourScale(int terrain)
{
    switch (terrain) {
    case 0:
        return 2;
    case 1:
        return 1;
    case 2:
        return 22;
    case 3:
        return 7;
    case 4:
        return 17;
    case 5:
    case 6:
        return kWaterScale;
    case 8:
        return 0;
    default:
        // Terrain 7 ends up here too. The result equals that of terrain 8, so only the trace tells
        // a bad terrain apart.
        DebugTrace("Invalid terrain type!");
        return 0;
    }
}
