/*
 * Resolves a settlement's stored location to its province record and that province's current
 * controller, with null when the location is no province id.
 */
#include "world/ProvinceSite.h"

#include "world/Province.h"
#include "world/ProvinceTable.h"

CProvinceSite::CProvinceSite() = default;

CProvinceSite::~CProvinceSite() = default;

CProvince* CProvinceSite::Province() const
{
    return IsProvinceId(location) ? GetProvince(location) : nullptr;
}

CCountry* CProvinceSite::Controller() const
{
    const CProvince* province = Province();
    return province != nullptr ? province->controller : nullptr;
}
