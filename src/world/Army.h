#pragma once

#include "world/Unit.h"

class CFleet;

// Land troops of a country; a fleet may carry it.
class CArmy : public CUnit {
public:
    explicit CArmy(CCountry& ownerCountry) : CUnit(ownerCountry) {}
    // Leaves the fleet that carries it.
    ~CArmy() override;

    // The common fields, then inf, cav, art.
    CListValue* ToTree() const override;

    CArmy* AsArmy() override { return this; }
    const CArmy* AsArmy() const override { return this; }

    // Leaves the fleet that carries it, if any; the army stays in its
    // country's list.
    void LeaveCarrier();

    float artillery = 0.0f;
    float cavalry = 0.0f;
    float infantry = 0.0f;
    // The fleet that carries it; the fleet keeps its list in step.
    CFleet* carrier = nullptr;

protected:
    bool ReadOwnField(CTokenStream& stream, int& result) override;
};
