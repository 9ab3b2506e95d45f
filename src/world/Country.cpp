#include "world/Country.h"

#include "world/CountryTable.h"
#include "base/FixedText.h"
#include "world/Province.h"

#include "world/Army.h"
#include "world/City.h"
#include "world/Fleet.h"
#include "world/ProvinceTable.h"
#include "world/TradingPost.h"
#include "script/IdentifierRegistry.h"

CCountry::CCountry(int countryId)
{
    SetIdentifier(CIdentifier{kCountryIdentifierType, countryId});
    relations.Prepare(this);
    technology.stability.SetLevel(CStabilityCategory::kMaxLevel);
}

CCountry::~CCountry()
{
    ForgetCountryInProvinces(this);
    cities.DeleteAll();
    tradingPosts.DeleteAll();
}

namespace {

constexpr float kNewCityPopulation = 100.0f;
constexpr float kNewTradingPostLevel = 1.0f;

bool IsOutlaw(int countryId)
{
    return countryId >= 337 && countryId <= 339; // pirates, natives, rebels
}

} // namespace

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
        if (province == nullptr || province->controller == nullptr || province->controller == this)
            continue;
        const int controllerId = province->controller->Id();
        if (IsRealCountry(controllerId) && !IsHostileTo(controllerId))
            province->SetController(this);
    }
}

bool CCountry::IsHostileTo(int countryId) const
{
    if (countryId == Id())
        return false;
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

namespace {

constexpr float kNewUnitMorale = 0.5f;
// The country whose AI script is not the default one.
constexpr int kHollandAiCountryId = 4;

// Readies a unit the units page creates: it lands in the country's active
// list at once.
template <class Unit>
Unit* AddNewUnit(CCountry& country, int provinceId, const char* name)
{
    if (!IsProvinceId(provinceId))
        return nullptr;
    auto* unit = new Unit(country);
    unit->SetIdentifier(CIdentifier{static_cast<std::uint16_t>(CUnit::kPageIdentifierTypeBase + country.Id()),
                                    NewIdentifier().id});
    unit->SetName(name);
    unit->morale = kNewUnitMorale;
    unit->inDevelopment = false;
    country.units.Add(unit);
    unit->PlaceAt(provinceId);
    return unit;
}

} // namespace

CArmy* CCountry::CreateArmy(int provinceId)
{
    return AddNewUnit<CArmy>(*this, provinceId, "New Army");
}

CFleet* CCountry::CreateFleet(int provinceId)
{
    return AddNewUnit<CFleet>(*this, provinceId, "New Fleet");
}

bool CCountry::HoldsUnit(const CUnit* unit) const
{
    CUnit* item = const_cast<CUnit*>(unit);
    return unit != nullptr && (units.Contains(item) || unitsInDevelopment.Contains(item));
}

bool CCountry::MoveUnit(CUnit* unit, int provinceId)
{
    return HoldsUnit(unit) && unit->PlaceAt(provinceId);
}

bool CCountry::RenameUnit(CUnit* unit, const char* newName)
{
    if (!HoldsUnit(unit))
        return false;
    unit->SetName(newName);
    for (char* c = unit->name; *c != '\0'; ++c) {
        if (*c == '"')
            *c = '\'';
    }
    return true;
}

bool CCountry::DeleteUnit(const CIdentifier& unitIdentifier)
{
    return DeleteUnit(dynamic_cast<CUnit*>(FindTracked(unitIdentifier)));
}

bool CCountry::DeleteUnit(CUnit* unit)
{
    if (!HoldsUnit(unit))
        return false;
    if (CFleet* fleet = unit->AsFleet()) {
        // A carried army of another country is only put ashore.
        while (!fleet->carriedArmies.IsEmpty()) {
            CArmy* army = fleet->carriedArmies.Head()->item;
            if (!DeleteUnit(army))
                fleet->UnloadArmy(army);
        }
    }
    units.Remove(unit);
    unitsInDevelopment.Remove(unit);
    delete unit; // an army leaves its carrier, the unit its registry
    return true;
}

void CCountry::SetDefaultAiFile()
{
    if (Id() == kHollandAiCountryId)
        CopyBounded(aiFile, "holland.ai");
}
