#include "world/Relations.h"

#include "script/BlockReader.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "script/PairValue.h"
#include "world/CountryTable.h"

void CRelations::Prepare(CCountry* holder)
{
    owner = holder;
    for (int i = 0; i < kEntryCount; ++i) {
        entries[i].owner = holder;
        entries[i].target = i;
        entries[i].SetValue(0.0f);
    }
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
    CRelation read;
    read.owner = owner;
    const int result = read.Read(stream);
    // The tag lookup answers 0..339 only, so the target is always an entry.
    CRelation* entry = Entry(read.target);
    if (entry == nullptr)
        return result;
    entry->TakeSettings(read);
    for (const CCasusBelli* reason : read.casusBelli)
        entry->casusBelli.Add(reason->Copy());
    entry->owner = owner;
    return result;
}

CListValue* CRelations::ToTree() const
{
    auto* list = new CListValue;
    for (int i = 0; i < kEntryCount; ++i) {
        if (CountryExists(i) && entries[i].IsWorthSaving())
            list->Add(MakePair(KW_relation, entries[i].ToTree()));
    }
    return list;
}

CRelation* CRelations::Entry(int countryId)
{
    return countryId >= 0 && countryId < kEntryCount ? &entries[countryId] : nullptr;
}

const CRelation* CRelations::Entry(int countryId) const
{
    return countryId >= 0 && countryId < kEntryCount ? &entries[countryId] : nullptr;
}

bool CRelations::IsTrading(int countryId) const
{
    const CRelation* entry = Entry(countryId);
    return entry != nullptr && entry->trade;
}

bool CRelations::HasAccess(int countryId) const
{
    const CRelation* entry = Entry(countryId);
    return entry != nullptr && entry->access;
}

bool CRelations::RefusesTrade(int countryId) const
{
    const CRelation* entry = Entry(countryId);
    return entry != nullptr && entry->refuseTrade;
}

bool CRelations::IsAtWarWith(int countryId) const
{
    const CRelation* entry = Entry(countryId);
    return entry != nullptr && entry->atWar;
}
