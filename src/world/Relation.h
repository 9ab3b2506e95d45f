#pragma once

#include "base/OwningList.h"
#include "script/Date.h"
#include "world/CasusBelli.h"

class CCountry;
class CListValue;
class CTokenStream;

// How one country regards another: the relation value (-200 to 200 when set
// through SetValue), trade agreement, military access, refused trade, the
// last warning and guarantee, and the casus belli it holds. The at-war mark
// is derived from the wars after loading and never read or written.
class CRelation {
public:
    static constexpr float kMinValue = -200.0f;
    static constexpr float kMaxValue = 200.0f;

    CRelation() = default;
    CRelation(const CRelation&) = delete;
    CRelation& operator=(const CRelation&) = delete;

    // The block after "relation = {": 0 at the closing brace, -1 at the end
    // of the file. A refused field is reported and reading goes on. "value"
    // is stored as the file gives it, without limiting.
    int Read(CTokenStream& stream);
    // tag, value, then each setting that is set, then every casus belli.
    CListValue* ToTree() const;

    // The value limited to -200..200 (the stored number stays as it is).
    float GetValue() const;
    // Stores x limited to -200..200.
    void SetValue(float x);

    // Whether the record holds anything the user set: a value that saving
    // does not write as 0.000, a flag, a date or a casus belli. A value too
    // small to show in three decimals would read back as none, and the next
    // save would drop the record.
    bool IsWorthSaving() const;

    // Takes the read settings of another record (the casus belli are not
    // among them).
    void TakeSettings(const CRelation& other);
    // Back to a record the user never set: no value, flag, date or casus
    // belli (the holder and the target stay).
    void Forget();

    COwningList<CCasusBelli> casusBelli;
    int target = 0; // country id of the other country
    CDate warned;   // unset while its year is 0
    CDate guaranteed;
    CCountry* owner = nullptr;
    float value = 0.0f;
    bool atWar = false;
    bool refuseTrade = false;
    bool trade = false;
    bool access = false;

private:
    int ReadField(CTokenStream& stream);
};
