#include "world/MonarchTable.h"

#include "script/BlockReader.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "script/PairValue.h"

int CMonarchTable::Read(CTokenStream& stream)
{
    return ReadBlock(stream, [this](CTokenStream& s) {
        if (s.Key().type != KW_historicalmonarch) {
            s.ReportError("Monarchtable : Unexpected field");
            return -2;
        }
        // Only a block is a record: anything else would make the record's
        // reader take the table's own statements and closing brace.
        if (s.Value().type != TOKEN_LBRACE) {
            s.ReportError("No left curly");
            return -2;
        }
        auto* monarch = new CHistoricalMonarch;
        records.Add(monarch);
        const int result = monarch->Read(s);
        monarch->SetOwner(owner);
        return result;
    });
}

CListValue* CMonarchTable::ToTree() const
{
    auto* list = new CListValue;
    for (const CHistoricalMonarch* monarch : records)
        list->Add(MakePair(KW_historicalmonarch, monarch->ToTree()));
    return list;
}
