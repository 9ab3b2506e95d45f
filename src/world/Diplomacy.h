#pragma once

#include "base/OwningList.h"
#include "world/Alliance.h"
#include "world/War.h"

// The scenario's treaties and wars, in file order, and the at-war marks of
// the countries' relations that follow from the wars. Emptied when a
// scenario is cleared.
class CDiplomacy {
public:
    CDiplomacy() = default;
    CDiplomacy(const CDiplomacy&) = delete;
    CDiplomacy& operator=(const CDiplomacy&) = delete;

    // Destroys every alliance and war.
    void Clear();

    // After a scenario has been read: defenders whose country does not
    // exist leave their side, wars without two sides with members are
    // destroyed, and the at-war marks are set from the wars that remain.
    void DeriveWarRelations();
    // Every existing country's at-war marks, set again from the wars in
    // memory: two countries are at war while they fight on opposite sides.
    void UpdateWarRelations();

    // The editor's operations. The lists take ownership; removing destroys.
    // The at-war marks follow at once.
    void AddAlliance(CAlliance* alliance) { alliances.Add(alliance); }
    void RemoveAlliance(CAlliance* alliance) { alliances.RemoveAndDelete(alliance); }
    void AddWar(CWar* war);
    void RemoveWar(CWar* war);
    // A country that is going away leaves every alliance and war; an
    // alliance left with fewer than two members, and a war left with a side
    // without members, is destroyed; the remaining wars' scores forget it.
    void RemoveCountry(int countryId);

    COwningList<CAlliance> alliances;
    COwningList<CWar> wars;

private:
    // Destroys the wars that lack a side or whose side has no member.
    void RemoveBrokenWars();
};

// The one instance.
CDiplomacy& Diplomacy();
