#pragma once

#include "script/Date.h"
#include "world/Leader.h"

class CCountry;
class CListValue;
class CTokenStream;

// A country's ruler: three ability ratings and a leader (of category
// monarch) that carries the name, the dates and the registered identifier.
class CMonarch {
public:
    CMonarch();
    virtual ~CMonarch() = default;
    CMonarch(const CMonarch&) = delete;
    CMonarch& operator=(const CMonarch&) = delete;

    // The block after "= {": 0 at the closing brace, -1 at the end of the
    // file. A refused field is reported and reading goes on. The name is
    // kept in the leader.
    int Read(CTokenStream& stream);
    // The leader's tree, then ADM, DIP and MIL, then event2start and
    // "scheduled = yes" when the file gave them.
    virtual CListValue* ToTree() const;

    virtual bool IsHistorical() const { return false; }
    const CIdentifier& Identifier() const { return leader.identifier; }
    void SetOwner(CCountry* country) { leader.SetOwner(country); }

    int event2start = 0;
    int mil = 0;
    int dip = 0;
    int adm = 0;
    CDate completedDate;
    int oMil = -1;
    int oDip = -1;
    int oAdm = -1;
    CLeader leader;
    // Whether the block gave event2start, and "scheduled = yes": only then
    // are they written, so that a file without them saves as before.
    bool event2startGiven = false;
    bool scheduledGiven = false;

protected:
    // A field only some monarchs have; false when the key is not one of
    // them.
    virtual bool ReadOwnField(CTokenStream& /*stream*/, int& /*result*/) { return false; }
    virtual void FinishReading();

private:
    int ReadField(CTokenStream& stream);
};
