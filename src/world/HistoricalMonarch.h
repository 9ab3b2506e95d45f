#pragma once

#include "world/Monarch.h"

// A ruler of the country's monarch table, or one read as the current ruler
// from a "historicalmonarch" block. It takes no generated identifier, and it
// keeps the original ratings (oMIL, oDIP, oADM), its completion date and its
// own dormant mark.
class CHistoricalMonarch : public CMonarch {
public:
    // The monarch's tree, then oADM, oDIP, oMIL and dateCompleted, each when
    // the file gave it, then "dormant = yes" when set.
    CListValue* ToTree() const override;

    bool IsHistorical() const override { return true; }

    bool dormant = false;
    // Whether the block gave oMIL, oDIP, oADM and dateCompleted; only those
    // are written.
    bool oMilGiven = false;
    bool oDipGiven = false;
    bool oAdmGiven = false;
    bool completedDateGiven = false;

protected:
    bool ReadOwnField(CTokenStream& stream, int& result) override;
    // Original ratings not given take the current ones.
    void FinishReading() override;
};
