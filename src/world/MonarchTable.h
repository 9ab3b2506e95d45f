#pragma once

#include "base/OwningList.h"
#include "world/HistoricalMonarch.h"

class CCountry;
class CListValue;
class CTokenStream;

// The rulers that are to follow a country's current one, in file order.
// The table owns them.
class CMonarchTable {
public:
    explicit CMonarchTable(CCountry* country = nullptr) : owner(country) {}
    CMonarchTable(const CMonarchTable&) = delete;
    CMonarchTable& operator=(const CMonarchTable&) = delete;

    // The block after "monarchtable = {": one "historicalmonarch = { ... }"
    // per record, each appended and given to the table's country. Other
    // statements are reported and passed over. 0 at the closing brace, -1 at
    // the end of the file.
    int Read(CTokenStream& stream);
    // One "historicalmonarch" pair per record, in order.
    CListValue* ToTree() const;
    int Count() const { return records.Count(); }

    CCountry* owner;
    COwningList<CHistoricalMonarch> records;
};
