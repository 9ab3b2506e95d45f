/*
 * Holds a country's relations with the others, making a record only when one is asked for. slotOf
 * maps a country id to a position in made, counted from 1 so that 0 can mean no record yet. Entry
 * goes through MakeEntry and creates; saving and the yes-or-no queries go through Find, which does
 * not. Prepare has to run before records are made, because each copies the owner at that moment.
 */
#include "world/Relations.h"

#include "script/BlockReader.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "script/PairValue.h"
#include "world/CountryTable.h"

void CRelations::Prepare(CCountry* holder)
{
    owner = holder;
}

int CRelations::Read(CTokenStream& stream)
{
    return ReadBlock(stream, [this](CTokenStream& s) {
        if (s.Key().type != KW_relation)
            return 0;
        if (s.Value().type != TOKEN_LBRACE) {
            s.ReportError("No left curly");
            return -2;
        }
        return ReadRelation(s);
    });
}

int CRelations::ReadRelation(CTokenStream& stream)
{
    // Read into a temporary first, because the tag that picks the entry is known only once the
    // block has been read.
    CRelation read;
    read.owner = owner;
    const int result = read.Read(stream);
    // The tag lookup answers 0..339 only, so the target is always an entry.
    CRelation* entry = Entry(read.target);
    if (entry == nullptr)
        return result;
    // A second block for the same tag replaces all the settings, even those it leaves out, but its
    // casus belli are added to the ones already held.
    entry->TakeSettings(read);
    // The temporary's list owns its casus belli and ends with this function, so the entry needs
    // copies.
    for (const CCasusBelli* reason : read.casusBelli)
        entry->casusBelli.Add(reason->Copy());
    entry->owner = owner;
    return result;
}

CListValue* CRelations::ToTree() const
{
    auto* list = new CListValue;
    for (int i = 0; i < kEntryCount; ++i) {
        const CRelation* entry = Find(i);
        // Find keeps saving from creating records for countries never asked about.
        if (entry != nullptr && CountryExists(i) && entry->IsWorthSaving())
            list->Add(MakePair(KW_relation, entry->ToTree()));
    }
    return list;
}

CRelation* CRelations::Entry(int countryId)
{
    return MakeEntry(countryId);
}

const CRelation* CRelations::Entry(int countryId) const
{
    return MakeEntry(countryId);
}

CRelation* CRelations::MakeEntry(int countryId) const
{
    if (countryId < 0 || countryId >= kEntryCount)
        return nullptr;
    std::uint16_t& slot = slotOf[countryId];
    if (slot == 0) {
        auto entry = std::make_unique<CRelation>();
        entry->owner = owner;
        entry->target = countryId;
        entry->SetValue(0.0f);
        made.push_back(std::move(entry));
        // The size after the push is the position counted from 1: the first record gets slot 1 and
        // is found at made[0].
        slot = static_cast<std::uint16_t>(made.size());
    }
    return made[slot - 1u].get();
}

const CRelation* CRelations::Find(int countryId) const
{
    if (countryId < 0 || countryId >= kEntryCount || slotOf[countryId] == 0)
        return nullptr;
    return made[slotOf[countryId] - 1u].get();
}

void CRelations::ClearWarMarks()
{
    // Countries without a record need no clearing, as IsAtWarWith answers false for them.
    for (const std::unique_ptr<CRelation>& entry : made)
        entry->atWar = false;
}

bool CRelations::IsTrading(int countryId) const
{
    const CRelation* entry = Find(countryId);
    return entry != nullptr && entry->trade;
}

bool CRelations::HasAccess(int countryId) const
{
    const CRelation* entry = Find(countryId);
    return entry != nullptr && entry->access;
}

bool CRelations::RefusesTrade(int countryId) const
{
    const CRelation* entry = Find(countryId);
    return entry != nullptr && entry->refuseTrade;
}

bool CRelations::IsAtWarWith(int countryId) const
{
    const CRelation* entry = Find(countryId);
    return entry != nullptr && entry->atWar;
}
