#pragma once

#include "world/Relation.h"

#include <cstdint>
#include <memory>
#include <vector>

class CCountry;
class CListValue;
class CTokenStream;

// A country's relation records, one for each country id 0 to 339 (index =
// the other country's id). The country owns it and reads and writes it as
// its "diplomacy" block. A country holds settings about only a few others,
// so each record is made when it is first asked for; a record never made
// holds nothing, as a fresh one would.
class CRelations {
public:
    static constexpr int kEntryCount = 340;

    CRelations() = default;
    CRelations(const CRelations&) = delete;
    CRelations& operator=(const CRelations&) = delete;

    // The holding country, which every entry points back to.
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

    // The entry about a country id; null outside 0..339. It is made when it
    // is first asked for (also through a const record), pointing back to the
    // holder, with the id as its target and value 0.
    CRelation* Entry(int countryId);
    const CRelation* Entry(int countryId) const;
    // The entry about a country id if it was made; null otherwise.
    const CRelation* Find(int countryId) const;

    // Lifts the at-war mark of every entry.
    void ClearWarMarks();

    bool IsTrading(int countryId) const;
    bool HasAccess(int countryId) const;
    bool RefusesTrade(int countryId) const;
    bool IsAtWarWith(int countryId) const;

    CCountry* owner = nullptr;

private:
    int ReadRelation(CTokenStream& stream);
    CRelation* MakeEntry(int countryId) const;

    // Made on first use: an entry is the same whenever it is made. A country
    // holds only a few, so they are kept in the order made and found by id
    // through slotOf (1 + the index in made; 0 for none): building, clearing
    // and destroying a country then never walks 340 pointers.
    mutable std::vector<std::unique_ptr<CRelation>> made;
    mutable std::uint16_t slotOf[kEntryCount] = {};
};
