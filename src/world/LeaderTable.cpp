#include "world/LeaderTable.h"

#include "script/BlockReader.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "script/PairValue.h"

int CLeaderTable::Read(CTokenStream& stream)
{
    return ReadBlock(stream, [this](CTokenStream& s) {
        if (s.Key().type != KW_historicalleader) {
            s.ReportError("LeaderTable : unexpected field");
            return -2;
        }
        // Only a block is a record: anything else would make the record's
        // reader take the table's own statements and closing brace.
        if (s.Value().type != TOKEN_LBRACE) {
            s.ReportError("no left curly");
            return -2;
        }
        auto* leader = new CHistoricalLeader;
        records.Add(leader);
        const int result = leader->Read(s);
        leader->SetOwner(owner);
        return result;
    });
}

CListValue* CLeaderTable::ToTree() const
{
    auto* list = new CListValue;
    for (const CHistoricalLeader* leader : records)
        list->Add(MakePair(KW_historicalleader, leader->ToTree()));
    return list;
}
