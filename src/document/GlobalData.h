#pragma once

#include "script/Date.h"
#include "world/Discoveries.h"
#include "world/Establishments.h"

#include <memory>

class CTokenStream;
class CListValue;
class CScenarioHeader;
class CEventStore;

// The scenario as a whole: start and end dates, the emperor, the leading
// countries of five religions, the discoveries and establishments, the flags
// and progress values, and the alliances and wars (read and written in its
// block, held by the diplomacy lists). One instance for the program's life;
// it owns the scenario header.
class CGlobalData {
public:
    CGlobalData();
    ~CGlobalData();
    CGlobalData(const CGlobalData&) = delete;
    CGlobalData& operator=(const CGlobalData&) = delete;

    // Emperor 3, not dutch, and a new header with its defaults.
    void Init();
    // Destroys the header.
    void Release();
    // Back to the values Init gives, so nothing of one scenario leaks into
    // the next: emperor, dutch, the dates, the discoveries, the
    // establishments and the religions' leaders.
    void ResetSingleFields();
    // A country leaving the scenario stops leading its religion. The
    // emperor is the author's choice in the scenario's properties and stays.
    void ForgetCountry(int countryId);

    // Reads the block after "globaldata = {" into the current state: 0 at the
    // closing brace, -1 at the end of the file. A refused statement (an
    // unexpected key, a value of the wrong kind, a broken flags or progress
    // list) is reported and passed over with the rest of its value, and
    // reading goes on with the next statement.
    int Read(CTokenStream& stream);
    CListValue* ToTree() const;

    CDate startDate;
    CDate endDate;
    int emperor = 3;
    bool dutch = false;
    CDiscoveries discoveries;
    CEstablishments establishments;
    CEventStore* eventStore = nullptr; // owned by the open scenario
    std::unique_ptr<CScenarioHeader> header;

private:
    // The scenario's treaties and wars, read into the diplomacy lists.
    int ReadAlliance(CTokenStream& stream) const;
    int ReadWar(CTokenStream& stream) const;
};

// The one instance.
CGlobalData& GlobalData();
