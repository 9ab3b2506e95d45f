#pragma once

#include "base/ObjectList.h"
#include "script/Date.h"
#include "world/Unit.h"

class CArmy;

// Ships of a country, and the armies they carry. The carried armies stand in
// their country's unit list as well, which owns them.
class CFleet : public CUnit {
public:
    // In port from the scenario's start.
    explicit CFleet(CCountry& ownerCountry);
    // The armies it carried are carried no more.
    ~CFleet() override;

    // The common fields, then warships, galleys, transports, patrol, the port
    // date when the file gave it, and one "landunit" per carried army.
    CListValue* ToTree() const override;

    CFleet* AsFleet() override { return this; }
    const CFleet* AsFleet() const override { return this; }

    // Takes the army aboard; it leaves any fleet that carried it before.
    void AddCarriedArmy(CArmy* army);
    // Puts the army ashore; false when the fleet does not carry it.
    bool UnloadArmy(CArmy* army);

    float warships = 0.0f;
    float galleys = 0.0f;
    float transports = 0.0f;
    bool patrol = false;
    CDate portDate;
    // Whether the block gave the port date: a fleet without one is in port
    // from the start date, which is not written.
    bool portDateGiven = false;
    CObjectList<CArmy*> carriedArmies;

protected:
    bool ReadOwnField(CTokenStream& stream, int& result) override;

private:
    int ReadCarriedArmy(CTokenStream& stream);
};
