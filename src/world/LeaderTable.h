#pragma once

#include "base/OwningList.h"
#include "world/Leader.h"

class CCountry;
class CListValue;
class CTokenStream;

// A country's historical leaders, in file order. The table owns them.
class CLeaderTable {
public:
    explicit CLeaderTable(CCountry* country = nullptr) : owner(country) {}
    CLeaderTable(const CLeaderTable&) = delete;
    CLeaderTable& operator=(const CLeaderTable&) = delete;

    // The block after "leadertable = {": one "historicalleader = { ... }"
    // per record, each appended and given to the table's country. Other
    // statements are reported and passed over. 0 at the closing brace, -1 at
    // the end of the file.
    int Read(CTokenStream& stream);
    // One "historicalleader" pair per record, in order.
    CListValue* ToTree() const;
    int Count() const { return records.Count(); }

    CCountry* owner;
    COwningList<CHistoricalLeader> records;
};
