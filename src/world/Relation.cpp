/*
 * Reads, writes and merges what one country holds about another. Read passes each field to
 * ReadField, which answers 0 for a field it has dealt with and -2 for one it refuses, while dates
 * and casus belli read their own nested blocks. The value is kept raw when read or merged and is
 * limited only in GetValue and SetValue.
 */
#include "world/Relation.h"

#include "base/Numbers.h"
#include "data/CountryTags.h"
#include "data/TagValue.h"
#include "script/BlockReader.h"
#include "script/FloatValue.h"
#include "script/KeywordTable.h"
#include "script/KeywordValue.h"
#include "script/ListValue.h"
#include "script/PairValue.h"

#include <algorithm>

int CRelation::Read(CTokenStream& stream)
{
    return ReadBlock(stream, [this](CTokenStream& s) { return ReadField(s); });
}

int CRelation::ReadField(CTokenStream& stream)
{
    const CToken& token = stream.Value();
    switch (stream.Key().type) {
    case KW_tag:
        target = TagToCountryId(token.text);
        return 0;
    case KW_value:
        // Text that is no number leaves the value as it was. A 350 is stored and written again as
        // 350, though GetValue answers 200.
        if (token.type == TOKEN_NUMBER)
            value = TextToFloat(token.text);
        return 0;
    case KW_trade:
        trade = token.type == KW_yes;
        return 0;
    case KW_access:
        access = token.type == KW_yes;
        return 0;
    case KW_refusetrade:
        // Unlike trade and access, this flag is only ever switched on here: a "no" after an
        // earlier "yes" does not take it back.
        if (token.type == KW_yes)
            refuseTrade = true;
        else if (token.type != KW_no)
            stream.ReportError("Illegal argument");
        return 0;
    case KW_warned:
    case KW_guaranteed:
    case KW_casusbelli:
        if (token.type != TOKEN_LBRACE) {
            stream.ReportError("No left curly");
            return -2;
        }
        if (stream.Key().type == KW_warned)
            return warned.Read(stream);
        if (stream.Key().type == KW_guaranteed)
            return guaranteed.Read(stream);
        {
            auto* reason = new CCasusBelli;
            // The list owns the new object before its block is read, so it is not lost when
            // reading stops early.
            casusBelli.Add(reason);
            return reason->Read(stream);
        }
    default:
        stream.ReportError("Relation : Unexpected field");
        return -2;
    }
}

CListValue* CRelation::ToTree() const
{
    auto* list = new CListValue;
    list->Add(MakePair(KW_tag, new CTagValue(target)));
    list->Add(MakePair(KW_value, new CFloatValue(value)));
    // A flag that is off is not written at all; a fresh record reads its absence as false.
    const auto addYes = [list](bool flag, int keyword) {
        if (flag)
            list->Add(MakePair(keyword, new CKeywordValue(KW_yes)));
    };
    addYes(refuseTrade, KW_refusetrade);
    addYes(trade, KW_trade);
    addYes(access, KW_access);
    if (warned.year > 0)
        list->Add(MakePair(KW_warned, warned.ToTree()));
    if (guaranteed.year > 0)
        list->Add(MakePair(KW_guaranteed, guaranteed.ToTree()));
    for (const CCasusBelli* reason : casusBelli)
        list->Add(MakePair(KW_casusbelli, reason->ToTree()));
    return list;
}

float CRelation::GetValue() const
{
    return std::clamp(value, kMinValue, kMaxValue);
}

void CRelation::SetValue(float x)
{
    value = std::clamp(x, kMinValue, kMaxValue);
}

bool CRelation::IsWorthSaving() const
{
    // The value is tested as saving would round it: 0.0004 is written as 0.000 and does not count,
    // 0.001 does. atWar is left out because it is not saved.
    return refuseTrade || !casusBelli.IsEmpty() || Fixed3ReadBack(value) != 0.0f || trade || access ||
           warned.year > 0 || guaranteed.year > 0;
}

void CRelation::Forget()
{
    casusBelli.DeleteAll();
    warned = CDate();
    guaranteed = CDate();
    value = 0.0f;
    atWar = false;
    refuseTrade = false;
    trade = false;
    access = false;
}

void CRelation::TakeSettings(const CRelation& other)
{
    // The holder, the at-war mark and the casus belli stay this record's own. The value is copied
    // without limiting, and target is overwritten too.
    refuseTrade = other.refuseTrade;
    value = other.value;
    trade = other.trade;
    access = other.access;
    warned = other.warned;
    guaranteed = other.guaranteed;
    target = other.target;
}
