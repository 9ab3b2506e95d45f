/*
 * Keeps the alliances and wars, and derives from the wars the at-war marks in the countries'
 * relations. Marks are not adjusted singly: adding or removing a war, or removing a country, ends
 * in UpdateWarRelations, which rebuilds them all. DeriveWarRelations belongs after the countries
 * are created, since it drops defenders that have no record.
 */
#include "world/Diplomacy.h"

#include "world/Country.h"
#include "world/CountryTable.h"

#include <vector>

namespace {

bool HasMembers(const CAlliance* side)
{
    return side != nullptr && !side->members.IsEmpty();
}

// Copies the pointers, not the items, so a caller can delete from the list while it walks the
// copy. Ownership stays with the list.
template <class T>
std::vector<T*> Copy(const COwningList<T>& list)
{
    std::vector<T*> items;
    for (T* item : list)
        items.push_back(item);
    return items;
}

void MarkAtWar(int a, int b)
{
    CCountry* first = GetCountry(a);
    CCountry* second = GetCountry(b);
    // A side may name a country that has no record; such a pair gets no mark at all.
    if (first == nullptr || second == nullptr)
        return;
    first->relations.Entry(b)->atWar = true;
    second->relations.Entry(a)->atWar = true;
}

} // namespace

CDiplomacy& Diplomacy()
{
    static CDiplomacy diplomacy;
    return diplomacy;
}

void CDiplomacy::Clear()
{
    wars.DeleteAll();
    alliances.DeleteAll();
}

void CDiplomacy::DeriveWarRelations()
{
    for (CWar* war : wars) {
        if (war->defenders == nullptr)
            continue;
        // Gathered first and removed afterwards, so that members does not change while the loop
        // walks it.
        std::vector<int> gone;
        for (int defender : war->defenders->members) {
            if (!CountryExists(defender))
                gone.push_back(defender);
        }
        for (int defender : gone)
            war->defenders->members.Remove(defender);
    }
    RemoveBrokenWars();
    UpdateWarRelations();
}

void CDiplomacy::UpdateWarRelations()
{
    // All marks are cleared before any is set. Two countries opposed in two wars thus stay marked
    // when only one of the wars ends.
    for (int id = 0; id < kCountrySlotCount; ++id) {
        if (CCountry* country = GetCountry(id))
            country->relations.ClearWarMarks();
    }
    for (const CWar* war : wars) {
        if (!war->HasBothSides())
            continue;
        for (int attacker : war->attackers->members)
            for (int defender : war->defenders->members)
                MarkAtWar(attacker, defender);
    }
}

void CDiplomacy::AddWar(CWar* war)
{
    wars.Add(war);
    UpdateWarRelations();
}

void CDiplomacy::RemoveWar(CWar* war)
{
    wars.RemoveAndDelete(war);
    UpdateWarRelations();
}

void CDiplomacy::RemoveCountry(int countryId)
{
    for (CAlliance* alliance : Copy(alliances)) {
        // An alliance of three that loses a member lives on with two; an alliance of two is
        // destroyed.
        if (alliance->RemoveMember(countryId) && alliance->members.Count() < 2)
            alliances.RemoveAndDelete(alliance);
    }
    for (CWar* war : wars) {
        for (CAlliance* side : {war->attackers.get(), war->defenders.get()}) {
            if (side != nullptr)
                side->RemoveMember(countryId);
        }
    }
    // Done before the scores are touched, so only the wars that remain are visited below.
    RemoveBrokenWars();
    for (CWar* war : wars) {
        war->attackerScore.ForgetCountry(countryId);
        war->defenderScore.ForgetCountry(countryId);
    }
    UpdateWarRelations();
}

void CDiplomacy::RemoveBrokenWars()
{
    for (CWar* war : Copy(wars)) {
        if (!HasMembers(war->attackers.get()) || !HasMembers(war->defenders.get()))
            wars.RemoveAndDelete(war);
    }
}
