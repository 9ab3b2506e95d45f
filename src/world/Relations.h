#pragma once

#include "world/Relation.h"

class CCountry;
class CListValue;
class CTokenStream;

// A country's relation records, one for each country id 0 to 339 (index =
// the other country's id). The country owns it and reads and writes it as
// its "diplomacy" block.
class CRelations {
public:
    static constexpr int kEntryCount = 340;

    CRelations() = default;
    CRelations(const CRelations&) = delete;
    CRelations& operator=(const CRelations&) = delete;

    // Points every entry back to the holding country, sets its target to its
    // index and its value to 0.
    void Prepare(CCountry* holder);

    // The block after "diplomacy = {": each "relation" block is read into a
    // fresh record and merged into the entry of the country it names (entry
    // 0 when it names none or an unknown tag): its settings replace the
    // entry's, its casus belli are appended. Other statements are passed
    // over without a message. 0 at the closing brace, -1 at the end of the
    // file.
    int Read(CTokenStream& stream);
    // One "relation" block for every entry whose country exists and which
    // holds anything the user set.
    CListValue* ToTree() const;

    // The entry about a country id; null outside 0..339.
    CRelation* Entry(int countryId);
    const CRelation* Entry(int countryId) const;

    bool IsTrading(int countryId) const;
    bool HasAccess(int countryId) const;
    bool RefusesTrade(int countryId) const;
    bool IsAtWarWith(int countryId) const;

    CCountry* owner = nullptr;

private:
    int ReadRelation(CTokenStream& stream);

    CRelation entries[kEntryCount];
};
