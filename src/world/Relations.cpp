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
        const CRelation* entry = Find(i);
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
    std::unique_ptr<CRelation>& entry = entries[countryId];
    if (entry == nullptr) {
        entry = std::make_unique<CRelation>();
        entry->owner = owner;
        entry->target = countryId;
        entry->SetValue(0.0f);
    }
    return entry.get();
}

const CRelation* CRelations::Find(int countryId) const
{
    return countryId >= 0 && countryId < kEntryCount ? entries[countryId].get() : nullptr;
}

void CRelations::ClearWarMarks()
{
    for (const std::unique_ptr<CRelation>& entry : entries) {
        if (entry != nullptr)
            entry->atWar = false;
    }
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
