/*
 * Reads a ruler's block and builds the tree it is saved from. The three ratings and event2start
 * stay in the monarch, while name, dates, abilities and identifier go to the leader inside it.
 * Each field is first offered to a hook for derived classes. Saving takes the leader's own tree
 * and appends the monarch's fields to that same list.
 */
#include "world/Monarch.h"

#include "base/Numbers.h"
#include "script/BlockReader.h"
#include "script/IntValue.h"
#include "script/KeywordTable.h"
#include "script/KeywordValue.h"
#include "script/ListValue.h"
#include "script/PairValue.h"

CMonarch::CMonarch()
{
    leader.category = LEADER_MONARCH;
}

int CMonarch::Read(CTokenStream& stream)
{
    leader.category = LEADER_MONARCH;
    event2start = 0;
    event2startGiven = false;
    const int result = ReadBlock(stream, [this](CTokenStream& s) { return ReadField(s); });
    // Also when the file ended inside the block, so that what is saved reads
    // back the same.
    FinishReading();
    return result;
}

void CMonarch::FinishReading()
{
    // An id given in the block is kept; only a leader without one gets a new one.
    if (leader.identifier.IsNull())
        leader.AssignNewIdentifier();
}

int CMonarch::ReadField(CTokenStream& stream)
{
    int result = 0;
    // The hook comes first, so a derived class can claim a key before the cases below see it, and
    // its result is returned unchanged.
    if (ReadOwnField(stream, result))
        return result;
    const CToken& value = stream.Value();
    if (CLeader::IsAbilityKey(stream.Key().type))
        return leader.ReadAbility(stream);
    switch (stream.Key().type) {
    case KW_MIL:
    case KW_DIP:
    case KW_ADM:
    case KW_event2start:
        if (value.type == TOKEN_NUMBER) {
            const int number = SaturatingAtoi(value.text);
            // The key picks the target: DIP with 7 sets dip to 7. A value that is no number leaves
            // the four fields as they were, without a report.
            const int key = stream.Key().type;
            (key == KW_MIL ? mil : key == KW_DIP ? dip : key == KW_ADM ? adm : event2start) = number;
            if (key == KW_event2start)
                event2startGiven = true;
        }
        return 0;
    case KW_name:
        if (value.type == TOKEN_STRING)
            leader.SetName(value.text);
        return 0;
    case KW_deathdate:
    case KW_enddate:
    case KW_startdate:
        return leader.ReadDate(stream, "No left curly");
    case KW_category:
        leader.ReadCategory(stream, false);
        return 0;
    case KW_scheduled:
        // Only yes is remembered; no is accepted but does not clear an earlier yes.
        if (value.type == KW_yes)
            leader.scheduled = scheduledGiven = true;
        else if (value.type != KW_no)
            stream.ReportError("Illegal Arugemnt");
        return 0;
    case KW_id:
        ReadIdentifierField(stream, leader);
        return 0;
    case KW_special:
        return leader.special.Read(stream);
    case KW_remark:
        return leader.remark.Read(stream);
    case KW_location:
        return 0;
    default:
        stream.ReportError("Monarch : Unexpected field");
        return -2;
    }
}

CListValue* CMonarch::ToTree() const
{
    CListValue* list = leader.ToTree();
    list->Add(MakePair(KW_ADM, new CIntValue(adm)));
    list->Add(MakePair(KW_DIP, new CIntValue(dip)));
    list->Add(MakePair(KW_MIL, new CIntValue(mil)));
    if (event2startGiven)
        list->Add(MakePair(KW_event2start, new CIntValue(event2start)));
    if (scheduledGiven)
        list->Add(MakePair(KW_scheduled, new CKeywordValue(KW_yes)));
    return list;
}
