/*
 * Resolves a stored location to its province and that province's controller, giving null when the
 * location is not a province id.
 */
#include "provinces/ProvinceSite.h"

#include "provinces/Province.h"
#include "provinces/ProvinceTable.h"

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
