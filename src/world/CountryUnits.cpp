#include "world/Country.h"

#include "script/IdentifierRegistry.h"
#include "script/KeywordTable.h"
#include "script/TokenStream.h"
#include "world/Army.h"
#include "world/Fleet.h"
#include "world/ProvinceTable.h"

#include <cstdint>

namespace {

constexpr float kNewUnitMorale = 0.5f;

// Readies a unit the units page creates: it lands in the country's active
// list at once.
template <class Unit>
Unit* AddNewUnit(CCountry& country, int provinceId, const char* name)
{
    if (!IsProvinceId(provinceId))
        return nullptr;
    auto* unit = new Unit(country);
    unit->SetIdentifier(
        NewIdentifierOfType(static_cast<std::uint16_t>(CUnit::kPageIdentifierTypeBase + country.Id())));
    unit->SetName(name);
    unit->morale = kNewUnitMorale;
    unit->inDevelopment = false;
    country.units.Add(unit);
    unit->PlaceAt(provinceId);
    return unit;
}

} // namespace

// A unit being raised waits off the map; any other stands where its block
// puts it.
int CCountry::ReadUnit(CTokenStream& stream)
{
    CUnit* unit = stream.Key().type == KW_landunit ? static_cast<CUnit*>(new CArmy(*this)) : new CFleet(*this);
    const int result = unit->Read(stream);
    if (unit->inDevelopment) {
        unitsInDevelopment.Add(unit);
    } else {
        units.Add(unit);
        unit->PlaceAt(unit->Location());
    }
    return result;
}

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
