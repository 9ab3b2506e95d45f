#include "world/Country.h"

#include "world/CountryTable.h"
#include "base/FixedText.h"
#include "world/Province.h"

#include "world/City.h"
#include "world/ProvinceTable.h"
#include "world/TradingPost.h"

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
