/*
 * Reads and writes a country's technology block. ReadField picks the category that a keyword names
 * and leaves the nested block to that category's own reader. The group is a single keyword
 * instead, translated through one table that serves both reading and writing.
 */
#include "world/Technology.h"

#include "script/BlockReader.h"
#include "script/KeywordTable.h"
#include "script/KeywordValue.h"
#include "script/ListValue.h"
#include "script/PairValue.h"

namespace {

// The keywords of the technology groups, by group.
const int kGroupKeywords[kTechGroupCount] = {KW_latin, KW_orthodox, KW_muslim, KW_china, KW_exotic};

// The position in kGroupKeywords is the group number, so the table's order must follow the group
// constants. Answers -1 for a keyword that is not in it.
int GroupOfKeyword(int keywordId)
{
    for (int group = 0; group < kTechGroupCount; ++group) {
        if (kGroupKeywords[group] == keywordId)
            return group;
    }
    return -1;
}

} // namespace

int CTechnology::Read(CTokenStream& stream)
{
    return ReadBlock(stream, [this](CTokenStream& s) { return ReadField(s); });
}

int CTechnology::ReadField(CTokenStream& stream)
{
    // Each case that leaves the switch by break has set this; the group and unknown keys return
    // from inside it, so it is not null at the call below.
    CTechCategory* category = nullptr;
    switch (stream.Key().type) {
    case KW_land:
        category = &land;
        break;
    case KW_naval:
        category = &naval;
        break;
    case KW_infra:
        category = &infra;
        break;
    case KW_trade:
        category = &trade;
        break;
    case KW_stability:
        category = &stability;
        break;
    case KW_group:
        // An unknown group is reported and the earlier group stays, but the answer is still 0,
        // unlike that for an unexpected field.
        if (const int read = GroupOfKeyword(stream.Value().type); read >= 0)
            group = read;
        else
            stream.ReportError("Illegal tech group");
        return 0;
    default:
        stream.ReportError("TechBase : Unexpected field");
        return -2;
    }
    if (stream.Value().type != TOKEN_LBRACE) {
        stream.ReportError("No left curly");
        return -2;
    }
    return category->Read(stream);
}

CListValue* CTechnology::ToTree() const
{
    auto* list = new CListValue;
    list->Add(MakePair(KW_land, land.ToTree()));
    list->Add(MakePair(KW_naval, naval.ToTree()));
    list->Add(MakePair(KW_stability, stability.ToTree()));
    list->Add(MakePair(KW_trade, trade.ToTree()));
    list->Add(MakePair(KW_infra, infra.ToTree()));
    // group is a public member and may hold any number, so it is checked before it indexes the
    // table.
    const int groupKeyword = group >= 0 && group < kTechGroupCount ? kGroupKeywords[group] : KW_latin;
    list->Add(MakePair(KW_group, new CKeywordValue(groupKeyword)));
    return list;
}
