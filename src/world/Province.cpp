/*
 * Holds one province's state: what the database gave, what a scenario changed, who owns and
 * controls it, its neighbours and its decorations. Many fields come in pairs, a current value and
 * a default, and saving writes such a field only where the two differ. Ownership is kept on both
 * sides, as a pointer here and as this province's id in the country's lists, so changes have to go
 * through the setters. Neighbour flags are worked out from terrain and area as entries are stored,
 * so those two must be set first.
 */
#include "world/Province.h"

#include "world/Country.h"
#include "world/CountryTable.h"
#include "data/CultureTable.h"
#include "data/Religion.h"
#include "graphics/LandscapeSprite.h"
#include "base/AsciiCase.h"
#include "base/FixedText.h"
#include "base/Numbers.h"
#include "world/City.h"
#include "world/ProvinceTable.h"
#include "world/TradingPost.h"
#include "script/BlockReader.h"
#include "script/DateField.h"
#include "script/IntValue.h"
#include "script/KeywordTable.h"
#include "script/KeywordValue.h"
#include "script/ListValue.h"
#include "script/PairValue.h"
#include "script/StringValue.h"

#include <algorithm>
#include <initializer_list>

namespace {

// "yes" sets the flag; "no" leaves it as it is, so a flag once set stays set.
void ReadYesFlag(CTokenStream& stream, bool& flag)
{
    const int type = stream.Value().type;
    if (type == KW_yes)
        flag = true;
    else if (type != KW_no)
        stream.ReportError("Illegal Argument");
}

// The reader's numbers are the value text as atoi reads it, whatever the
// token's type.
int Number(const CTokenStream& stream)
{
    // A word gives 0 rather than a report, and 12.7 gives 12.
    return SaturatingAtoi(stream.Value().text);
}

// A date block; a value that is no block is refused like any other wrong
// value, and the date is left as it was.
int ReadDate(CTokenStream& stream, CDate& date)
{
    return ReadDateField(stream, date, "Illegal Argument");
}

CValue* Yes()
{
    return new CKeywordValue(KW_yes);
}

} // namespace

CProvince::CProvince()
{
    cityName[0] = '\0';
}

// Defined here because the unique pointers need the complete CLandscapeSprite to destroy the
// sprites. The city and the trading post are not deleted with the province; ClearOwnership does
// that.
CProvince::~CProvince() = default;

int CProvince::Read(CTokenStream& stream)
{
    return ReadBlock(stream, [this](CTokenStream& s) { return ReadField(s); });
}

// Returns 0 for a field that is dealt with, even when its value was reported and dropped, and -2
// for an unknown key. Date fields return what the date reader gives.
int CProvince::ReadField(CTokenStream& stream)
{
    switch (stream.Key().type) {
    case KW_religion: {
        const int read = ReligionFromKeyword(stream.Value().type);
        if (read < 0)
            stream.ReportError("Unknown religion");
        else
            religion = read;
        return 0;
    }
    case KW_province_revoltrisk:
        revoltRisk = Number(stream);
        return 0;
    case KW_date:
        return ReadDate(stream, lootedDate);
    case KW_control:
        return ReadDate(stream, control);
    case KW_nationalism:
        return ReadDate(stream, nationalism);
    case KW_mine:
        mine = Number(stream);
        return 0;
    case KW_negotiation:
        negotiation = Number(stream);
        return 0;
    case KW_winter:
        ReadYesFlag(stream, winter);
        return 0;
    case KW_storm:
        ReadYesFlag(stream, storm);
        return 0;
    case KW_looted:
        ReadYesFlag(stream, looted);
        return 0;
    case KW_whiteman:
        ReadYesFlag(stream, whiteman);
        return 0;
    case KW_terrain: {
        // The terrain indexes the terrain table and the landscape pictures.
        const int code = Number(stream);
        if (IsTerrainCode(code))
            terrain = code;
        else
            stream.ReportError("Illegal Argument");
        return 0;
    }
    case KW_manpower:
        manpower = Number(stream);
        return 0;
    // Two keys share one field, so when a block gives both, the later one wins.
    case KW_income:
    case KW_tax:
        income = Number(stream);
        return 0;
    case KW_natives:
        natives = Number(stream);
        return 0;
    case KW_goods:
        goods = Number(stream);
        return 0;
    case KW_culture:
        culture = CultureIndex(stream.Value().text);
        return 0;
    case KW_wilderness:
        wilderness = Number(stream);
        return 0;
    case KW_ferocity:
        ferocity = static_cast<float>(Number(stream));
        return 0;
    case KW_efficiency:
        efficiency = static_cast<float>(Number(stream));
        return 0;
    case KW_tolerance:
        tolerance = Number(stream);
        return 0;
    // Sets the baseline, not the current number: after a max of 500, natives of 500 count as
    // unchanged and are not saved.
    case KW_max:
        defaultNatives = Number(stream);
        return 0;
    default:
        stream.ReportError("Province : Unexpected field");
        return -2;
    }
}

// The tests largely match the conditions in ToTree. A saved field added there needs its test here
// too, or a province changed only in that field would not count as modified.
bool CProvince::IsModified() const
{
    return looted || winter || storm || whiteman || natives != defaultNatives || income != defaultIncome ||
           manpower != defaultManpower || mine != defaultMine || religion != defaultReligion ||
           culture != defaultCulture || nationalism.year > 0 || revoltRisk > 0 || controller != owner ||
           terrain != defaultTerrain || goods != defaultGoods;
}

CListValue* CProvince::ToTree() const
{
    auto* list = new CListValue;
    list->Add(MakePair(KW_id, new CIntValue(id)));
    if (nationalism.year > 0)
        list->Add(MakePair(KW_nationalism, nationalism.ToTree()));
    if (looted) {
        list->Add(MakePair(KW_date, lootedDate.ToTree()));
        list->Add(MakePair(KW_looted, Yes()));
    }
    if (winter)
        list->Add(MakePair(KW_winter, Yes()));
    if (storm)
        list->Add(MakePair(KW_storm, Yes()));
    if (whiteman)
        list->Add(MakePair(KW_whiteman, Yes()));
    if (natives != defaultNatives)
        list->Add(MakePair(KW_natives, new CIntValue(natives)));
    if (income != defaultIncome)
        list->Add(MakePair(KW_income, new CIntValue(income)));
    if (terrain != defaultTerrain)
        list->Add(MakePair(KW_terrain, new CIntValue(terrain)));
    // The control date has a meaning only while someone other than the owner holds the province;
    // otherwise it is left out.
    if (controller != owner)
        list->Add(MakePair(KW_control, control.ToTree()));
    if (goods != defaultGoods)
        list->Add(MakePair(KW_goods, new CIntValue(goods)));
    if (manpower != defaultManpower)
        list->Add(MakePair(KW_manpower, new CIntValue(manpower)));
    if (mine != defaultMine)
        list->Add(MakePair(KW_mine, new CIntValue(mine)));
    // Both keys of the one field are saved.
    if (income != defaultIncome)
        list->Add(MakePair(KW_tax, new CIntValue(income)));
    if (culture != defaultCulture)
        list->Add(MakePair(KW_culture, new CStringValue(CultureWord(culture))));
    if (revoltRisk > 0)
        list->Add(MakePair(KW_province_revoltrisk, new CIntValue(revoltRisk)));
    // The second test keeps a code outside the religion table from being turned into a keyword.
    if (religion != defaultReligion && IsReligion(religion))
        list->Add(MakePair(KW_religion, new CKeywordValue(ReligionKeyword(religion))));
    return list;
}

// Only lets go of the pointers: the settlements are not deleted and the countries' lists still
// hold this id. Use ClearOwnership where those must stay in step. Values with a default, such as
// natives, are left alone.
void CProvince::ClearScenarioState()
{
    city = nullptr;
    tradingPost = nullptr;
    owner = nullptr;
    controller = nullptr;
    centreOfTrade = nullptr;
    looted = whiteman = storm = winter = false;
    knownBy.reset();
    revoltRisk = 0;
    nationalism = CDate();
    control = CDate();
    lootedDate = CDate();
}

// NoteNeighbour only raises the strait and coast flags, so they are lowered here. The neighbour
// list itself stays, and the flags rise again when entries are stored again.
void CProvince::ResetScenarioState()
{
    ClearScenarioState();
    shade = kResetShade;
    ClearDecorations();
    hasStrait = coastal = seaNextToLand = visible = false;
}

// Each current value is cleared together with its default, so that the pair stays equal and the
// field does not show up as a change.
void CProvince::ClearDatabaseFields()
{
    name[0] = '\0';
    religion = defaultReligion = RELIGION_PAGAN; // a word not in the table
    culture = defaultCulture = 0;
    column6 = column7 = column8 = column9 = column10 = 0;
    column11 = column15 = column18 = false;
    column19 = 0;
    manpower = defaultManpower = 0;
    income = defaultIncome = 0;
    terrain = defaultTerrain = 0;
    mine = defaultMine = 0;
    goods = defaultGoods = 0;
    wilderness = 0;
    natives = defaultNatives = 0;
    ferocity = efficiency = 0.0f;
    negotiation = tolerance = 0;
    for (int* point : {centre, armyPosition, armyPositionCopy, fleetPosition, portPosition})
        point[0] = point[1] = 0;
    portSeaZone = 0;
    area = region = continent = 0;
    cityName[0] = '\0';
    std::fill(std::begin(linkedProvinces), std::end(linkedProvinces), 0);
    ClearDecorations();
}

// The placeholder, in upper or lower case, stands for the province's own name, so name has to be
// filled in before this call.
void CProvince::SetDatabaseCityName(const char* text)
{
    const bool standsForName = text[0] == '#' && AsciiEqualNoCase(text, "#N/A");
    CopyBounded(cityName, standsForName ? name : text);
}

// The id leaves the old owner's list before the pointer changes, since afterwards that list could
// no longer be found. The Contains test prevents a second entry. The whiteman flag is set even
// when country is null, and the controller is not touched.
void CProvince::SetOwner(CCountry* country)
{
    whiteman = true;
    if (owner != nullptr)
        owner->ownedProvinces.Remove(id);
    owner = country;
    if (owner != nullptr && !owner->ownedProvinces.Contains(id))
        owner->ownedProvinces.Add(id);
}

// Keeps the controller's list in step as SetOwner does for the owner's, but returns at once when
// nothing changes.
void CProvince::SetController(CCountry* country)
{
    if (country == controller)
        return;
    if (controller != nullptr)
        controller->controlledProvinces.Remove(id);
    controller = country;
    if (controller != nullptr && !controller->controlledProvinces.Contains(id))
        controller->controlledProvinces.Add(id);
    // The settlement standing here would be told of its new controller; the
    // editor has nothing to do on it.
}

// Takes the province out of both countries' lists and destroys its settlements. The pointers are
// cleared last, because owner is still needed to find the lists.
void CProvince::ClearOwnership()
{
    if (owner != nullptr)
        owner->ownedProvinces.Remove(id);
    if (controller != nullptr)
        controller->controlledProvinces.Remove(id);
    // A settlement may stand in a list other than the owner's (a file can
    // give it to one country and the province to another): take it from the
    // list that holds it, so no list keeps a destroyed object.
    if (CCity* standing = city) {
        // The owner's list is tried first; the wider search runs only without an owner or when
        // that list does not hold the city. Either way the city is unlisted before it is deleted.
        if (owner == nullptr || !owner->cities.Remove(standing))
            DetachCity(standing);
        delete standing;
    }
    if (CTradingPost* post = tradingPost) {
        if (owner == nullptr || !owner->tradingPosts.Remove(post))
            DetachTradingPost(post);
        delete post;
    }
    city = nullptr;
    tradingPost = nullptr;
    centreOfTrade = nullptr;
    owner = nullptr;
    controller = nullptr;
}

bool CProvince::IsNationalProvinceOf(const CCountry* country) const
{
    return country != nullptr && country->nationalProvinces.Contains(id);
}

void CProvince::ClearKnown(int countryIndex)
{
    if (countryIndex >= 0 && countryIndex < kCountryIndexCount)
        knownBy[countryIndex] = false;
}

// Marks this province and spreads over its links into open water, going on from each water
// province reached. The flag is set before the loop, so two water provinces linked to each other
// do not call back and forth forever. A linked province of another terrain is not marked.
void CProvince::MarkKnown(int countryIndex)
{
    if (countryIndex < 0 || countryIndex >= kCountryIndexCount)
        return;
    knownBy[countryIndex] = true;
    for (int linked : linkedProvinces) {
        if (linked == 0)
            continue;
        CProvince* other = GetProvince(linked);
        if (other != nullptr && !other->knownBy[countryIndex] && other->terrain == kOpenWaterTerrain)
            other->MarkKnown(countryIndex);
    }
}

// Replaces the list with blank entries to be filled through SetNeighbour. A negative count gives
// an empty list, and the land count is held to the list's size: 5 entries with a land count of 7
// give 5.
void CProvince::AllocateNeighbours(int count, int landCount)
{
    neighbours.assign(static_cast<std::size_t>(std::max(count, 0)), NeighbourEntry{});
    landNeighbourCount = std::clamp(landCount, 0, NeighbourCount());
}

void CProvince::SetNeighbour(int index, const NeighbourEntry& entry)
{
    if (index < 0 || index >= NeighbourCount())
        return;
    neighbours[static_cast<std::size_t>(index)] = entry;
    NoteNeighbour(entry);
}

// Stores the whole list at once and fetches the province records a single time for the loop. An id
// past the end of the records is kept in the list but cannot raise a coast flag.
void CProvince::SetNeighbours(std::span<const NeighbourEntry> entries, int landCount)
{
    neighbours.assign(entries.begin(), entries.end());
    landNeighbourCount = std::clamp(landCount, 0, NeighbourCount());
    const std::span<const CProvince> records = ProvinceRecords();
    for (const NeighbourEntry& entry : neighbours)
        NoteNeighbour(entry, entry.neighbour < records.size() ? &records[entry.neighbour] : nullptr);
}

void CProvince::NoteNeighbour(const NeighbourEntry& entry)
{
    NoteNeighbour(entry, GetProvince(static_cast<int>(entry.neighbour)));
}

// A land province next to sea terrain becomes coastal; a province in the sea area next to land
// gets seaNextToLand. The strait flag depends on the entry alone, so it is raised even when other
// is null. Nothing is lowered here, so overwriting an entry leaves its flags standing.
void CProvince::NoteNeighbour(const NeighbourEntry& entry, const CProvince* other)
{
    if (other != nullptr) {
        if (terrain < kFirstWaterTerrain && other->terrain == kSeaTerrain)
            coastal = true;
        if (area == kSeaArea && other->terrain < kFirstWaterTerrain)
            seaNextToLand = true;
    }
    if (entry.crossing == kStraitCrossing)
        hasStrait = true;
}

// Land neighbours come first in the list, so the new one goes right behind them. With 3 land
// entries out of 5 it lands at index 3, the other two move to 4 and 5, and the land count becomes
// 4.
void CProvince::InsertLandNeighbour(const NeighbourEntry& entry)
{
    const int at = landNeighbourCount;
    neighbours.insert(neighbours.begin() + at, NeighbourEntry{});
    SetNeighbour(at, entry);
    ++landNeighbourCount;
}

// The city takes precedence when both stand here; null when there is neither.
CProvinceSite* CProvince::GetSite() const
{
    if (city != nullptr)
        return city;
    return tradingPost;
}

bool CProvince::HasShipyard() const
{
    return city != nullptr && city->shipyard;
}

bool CProvince::HasBarrack() const
{
    return city != nullptr && city->barrack;
}

bool CProvince::IsCapital() const
{
    return city != nullptr && city->capital;
}

float CProvince::TradingPostLevel() const
{
    return tradingPost != nullptr ? tradingPost->level : 0.0f;
}

void CProvince::SetShade(int value)
{
    shade = std::clamp(value, 0, kShadeLimit);
}

// Summed in the wider type, since a large delta could overflow an int before the limits are
// applied.
void CProvince::AddShade(int delta)
{
    const long long sum = static_cast<long long>(shade) + delta;
    SetShade(static_cast<int>(std::clamp<long long>(sum, 0, kShadeLimit)));
}

// The half-bright bit follows fullBright, whatever scale itself holds in that bit.
void CProvince::SetColour(int scale)
{
    colour = fullBright ? (scale & ~kHalfBrightBit) : (scale | kHalfBrightBit);
}

void CProvince::SetFullBright(bool value)
{
    fullBright = value;
    colour = value ? (colour & ~kHalfBrightBit) : (colour | kHalfBrightBit);
}

int CProvince::Draw(int /*layer*/)
{
    return 0;
}

void CProvince::DrawDecorations()
{
    for (const auto& sprite : sprites)
        sprite->Draw(0);
}

void CProvince::ClearDecorations()
{
    sprites.clear();
    spriteCount = 0;
}

// The picture is chosen by the terrain held now, so terrain must be set first; changing it later
// does not reload sprites already added.
void CProvince::AddDecoration(int x, int y, int number)
{
    auto sprite = std::make_unique<CLandscapeSprite>();
    sprite->LoadLandscapePicture(terrain, number);
    sprite->SetPosition(x, y);
    sprites.push_back(std::move(sprite));
    spriteCount = static_cast<int>(sprites.size());
}

// Reuses earlier sprites instead of loading them again. Each wanted row is x, y and picture
// number, so {40, 25, 2} needs picture 2 of the current terrain at 40, 25, in the same position in
// the list. Nothing is moved until all rows match, so false leaves both lists untouched. On
// success the swap hands this province's previous sprites to earlier.
bool CProvince::TakeBackDecorations(std::vector<std::unique_ptr<CLandscapeSprite>>& earlier,
                                    std::span<const int[3]> wanted)
{
    if (earlier.size() != wanted.size())
        return false;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const CLandscapeSprite& sprite = *earlier[i];
        const CPoint at = sprite.GetPosition();
        if (!sprite.Shows(terrain, wanted[i][2]) || at.x != wanted[i][0] || at.y != wanted[i][1])
            return false;
    }
    sprites.swap(earlier);
    spriteCount = static_cast<int>(sprites.size());
    CMapSprite::PassOverFirstFrames(spriteCount);
    return true;
}
