/*
 * Adds the historical fields to a monarch's reading and writing. ReadOwnField stores each original
 * rating together with a flag that the file gave it, FinishReading fills the ratings still unset,
 * and ToTree goes by the flags. A rating filled from the current one is therefore not written.
 */
#include "world/HistoricalMonarch.h"

#include "base/Numbers.h"
#include "script/DateField.h"
#include "script/IntValue.h"
#include "script/KeywordTable.h"
#include "script/KeywordValue.h"
#include "script/ListValue.h"
#include "script/PairValue.h"
#include "script/TokenStream.h"

CListValue* CHistoricalMonarch::ToTree() const
{
    CListValue* list = CMonarch::ToTree();
    struct Rating {
        bool given;
        int keyword;
        int value;
    };
    const Rating ratings[] = {{oAdmGiven, KW_oADM, oAdm}, {oDipGiven, KW_oDIP, oDip}, {oMilGiven, KW_oMIL, oMil}};
    for (const Rating& rating : ratings) {
        if (rating.given)
            list->Add(MakePair(rating.keyword, new CIntValue(rating.value)));
    }
    if (completedDateGiven)
        list->Add(MakePair(KW_dateCompleted, completedDate.ToTree()));
    if (dormant)
        list->Add(MakePair(KW_dormant, new CKeywordValue(KW_yes)));
    return list;
}

bool CHistoricalMonarch::ReadOwnField(CTokenStream& stream, int& result)
{
    const CToken& value = stream.Value();
    result = 0;
    switch (stream.Key().type) {
    case KW_oMIL:
    case KW_oDIP:
    case KW_oADM:
        // A value that is no number changes neither rating nor flag, yet the key counts as
        // handled.
        if (value.type == TOKEN_NUMBER) {
            const int key = stream.Key().type;
            (key == KW_oMIL ? oMil : key == KW_oDIP ? oDip : oAdm) = SaturatingAtoi(value.text);
            (key == KW_oMIL ? oMilGiven : key == KW_oDIP ? oDipGiven : oAdmGiven) = true;
        }
        return true;
    case KW_dateCompleted:
        result = ReadDateField(stream, completedDate);
        if (result != -2)
            completedDateGiven = true;
        return true;
    case KW_dormant:
        if (value.type == KW_yes)
            dormant = true;
        return true;
    default:
        return false;
    }
}

// Runs after the fields, because the current ratings must be known by then. -1 marks an unset
// rating: with oDip at -1 and dip at 6, oDip becomes 6 while oDipGiven stays false.
void CHistoricalMonarch::FinishReading()
{
    if (oDip == -1)
        oDip = dip;
    if (oAdm == -1)
        oAdm = adm;
    if (oMil == -1)
        oMil = mil;
}
