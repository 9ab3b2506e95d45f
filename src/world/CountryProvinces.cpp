/*
 * Ties countries to provinces: reads the province lists of a country block, moves ownership
 * together with the settlements, founds cities and trading posts, and settles who controls what.
 * Ownership and control are set through the province's SetOwner and SetController, while known and
 * national provinces go straight into the country's lists. After a new settlement changes an
 * owner, UpdateControlOfAllCountries lets the countries take back owned provinces that a
 * non-hostile country controls.
 */
#include "world/Country.h"

#include "base/FixedText.h"
#include "script/KeywordTable.h"
#include "script/TokenStream.h"
#include "world/City.h"
#include "world/CountryTable.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"
#include "world/TradingPost.h"

namespace {

constexpr float kNewCityPopulation = 100.0f;
constexpr float kNewTradingPostLevel = 1.0f;

bool IsOutlaw(int countryId)
{
    return countryId >= 337 && countryId <= 339; // pirates, natives, rebels
}

// A province that a country's lists may name.
bool IsListedProvinceId(int id)
{
    return id >= 1 && IsProvinceId(id);
}

// Gives the list for a province key and the message for a block that can't be read. Other keys
// give null and leave the message alone; ReadField passes on just these four, so ReadProvinceList
// uses the result unchecked.
CObjectList<int>* ProvinceList(CCountry& c, int key, const char*& brokenMessage)
{
    switch (key) {
    case KW_knownprovinces: brokenMessage = "country.knownprovinces"; return &c.knownProvinces;
    case KW_ownedprovinces: brokenMessage = "country.ownedprovinces"; return &c.ownedProvinces;
    case KW_controlledprovinces: brokenMessage = "country.controlledprovinces"; return &c.controlledProvinces;
    case KW_nationalprovinces: brokenMessage = "country.nationalprovinces"; return &c.nationalProvinces;
    default: return nullptr;
    }
}

} // namespace

// The ids are taken as far as the list could be read; an id that is no
// province is reported and left out, never used.
int CCountry::ReadProvinceList(CTokenStream& stream)
{
    const int key = stream.Key().type;
    const char* brokenMessage = nullptr;
    CObjectList<int>* list = ProvinceList(*this, key, brokenMessage);
    CObjectList<int> read;
    if (stream.ReadIntList(read) != 0)
        stream.ReportError(brokenMessage);
    for (int id : read) {
        if (!IsListedProvinceId(id)) {
            stream.ReportError("illegal province id");
            continue;
        }
        CProvince* province = GetProvince(id);
        // Owned and controlled ids are not added to the list here; they go through the province,
        // so that its own owner or controller is set as well.
        switch (key) {
        case KW_ownedprovinces:
            TakeOwnership(id);
            break;
        case KW_controlledprovinces:
            province->SetController(this);
            province->MarkKnown(Id());
            break;
        case KW_knownprovinces:
            list->Add(id);
            province->MarkKnown(Id());
            break;
        default:
            list->Add(id);
            break;
        }
    }
    return 0;
}

// The province and the settlements standing in it come to this country.
void CCountry::TakeOwnership(int provinceId)
{
    CProvince* province = GetProvince(provinceId);
    CCountry* previous = province->owner;
    if (previous != nullptr && previous != this) {
        if (CCity* city = province->city) {
            const bool wasCapital = city->capital;
            // Cleared before the city joins this country, where a set flag would make
            // ChooseCapital prefer it over the capital already chosen.
            city->capital = false;
            // The list that held the city need not be the owner's (a file can
            // give them apart): the country that held it lost its capital
            // city and chooses another now, as reading its saved block again
            // would.
            CCountry* holder = DetachCity(city);
            if (!cities.Contains(city))
                cities.Add(city);
            // Runs after the city has left the holder's list, so the holder can't choose it again.
            // When the holder is this country, the city is already back in the list and may be
            // chosen.
            if (wasCapital && holder != nullptr)
                holder->ChooseCapital();
        }
        if (CTradingPost* post = province->tradingPost) {
            DetachTradingPost(post);
            if (!tradingPosts.Contains(post))
                tradingPosts.Add(post);
        }
    }
    province->SetOwner(this);
    province->MarkKnown(Id());
}

// The first city flagged as capital wins. With none flagged, the strongest fortress is taken by
// whole levels and then flagged, so a later call finds the same city. Levels 2.9 and 2.1 both
// count as 2, and the earlier city stays. Without cities the capital is kNoCapital.
void CCountry::ChooseCapital()
{
    capital = kNoCapital;
    for (const CCity* city : cities) {
        if (city->capital) {
            capital = city->location;
            return;
        }
    }
    CCity* strongest = nullptr;
    for (CCity* city : cities) {
        if (strongest == nullptr ||
            static_cast<int>(city->fortress.level) > static_cast<int>(strongest->fortress.level))
            strongest = city;
    }
    if (strongest != nullptr) {
        capital = strongest->location;
        strongest->capital = true;
    }
}

CCity* CCountry::AddCity(int provinceId)
{
    CProvince* province = GetProvince(provinceId);
    if (province == nullptr || provinceId < 1 || !IsProvinceId(provinceId))
        return nullptr;
    auto* city = new CCity;
    city->population = kNewCityPopulation;
    CopyBounded(city->name, province->cityName);
    city->SetLocation(provinceId);
    cities.Add(city);
    province->SetController(this);
    province->SetOwner(this);
    UpdateControlOfAllCountries();
    // A city with a port also makes the sea zone it opens on known to the country.
    if (province->portSeaZone != 0) {
        if (CProvince* sea = GetProvince(province->portSeaZone))
            sea->MarkKnown(Id());
    }
    return city;
}

CTradingPost* CCountry::AddTradingPost(int provinceId)
{
    CProvince* province = GetProvince(provinceId);
    if (province == nullptr || provinceId < 1 || !IsProvinceId(provinceId))
        return nullptr;
    auto* post = new CTradingPost;
    post->level = kNewTradingPostLevel;
    province->SetController(this);
    province->SetOwner(this);
    post->SetLocation(provinceId);
    tradingPosts.Add(post);
    UpdateControlOfAllCountries();
    return post;
}

void CCountry::UpdateControl()
{
    for (int provinceId : ownedProvinces) {
        CProvince* province = GetProvince(provinceId);
        // Skips provinces nobody controls as well as those already held, so this takes control
        // back from another country but doesn't fill an empty controller.
        if (province == nullptr || province->controller == nullptr || province->controller == this)
            continue;
        const int controllerId = province->controller->Id();
        // A province held by rebels (339) stays with them, since that id is not a real country;
        // one held by a country at war with this one stays occupied too.
        if (IsRealCountry(controllerId) && !IsHostileTo(controllerId))
            province->SetController(this);
    }
}

bool CCountry::IsHostileTo(int countryId) const
{
    if (countryId == Id())
        return false;
    // Outlaws are hostile both ways, to others and among themselves, without any war in the
    // relations; only a country's own id is exempt.
    return IsOutlaw(countryId) || IsOutlaw(Id()) || relations.IsAtWarWith(countryId);
}

bool IsRealCountry(int countryId)
{
    return countryId != 0 && countryId != 80 && !(countryId >= 335 && countryId <= 339);
}

void UpdateControlOfAllCountries()
{
    for (int id = 0; id < kCountrySlotCount; ++id) {
        if (CCountry* country = GetCountry(id))
            country->UpdateControl();
    }
}
