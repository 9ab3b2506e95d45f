/*
 * Adds to the common unit what an army has of its own: three troop strengths and the link to a
 * carrying fleet. The base class handles the shared fields; ReadOwnField and ToTree deal with the
 * troops.
 */
#include "world/Army.h"

#include "base/Numbers.h"
#include "script/FloatValue.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "script/PairValue.h"
#include "script/TokenStream.h"
#include "world/Fleet.h"

CArmy::~CArmy()
{
    // Otherwise the fleet would keep a pointer to a destroyed army.
    LeaveCarrier();
}

void CArmy::LeaveCarrier()
{
    if (carrier != nullptr)
        carrier->UnloadArmy(this);
}

bool CArmy::ReadOwnField(CTokenStream& stream, int& result)
{
    float* field = nullptr;
    switch (stream.Key().type) {
    case KW_inf:
    case KW_infantry:
        field = &infantry;
        break;
    case KW_cav:
    case KW_cavalry:
        field = &cavalry;
        break;
    case KW_art:
    case KW_artillery:
        field = &artillery;
        break;
    default:
        // False tells the caller that the key is not an army's; result is left untouched.
        return false;
    }
    // A value that is no number leaves the strength as it was, yet the field counts as handled.
    if (stream.Value().type == TOKEN_NUMBER)
        *field = TextToFloat(stream.Value().text);
    result = 0;
    return true;
}

CListValue* CArmy::ToTree() const
{
    CListValue* list = CUnit::ToTree();
    list->Add(MakePair(KW_inf, new CFloatValue(infantry)));
    list->Add(MakePair(KW_cav, new CFloatValue(cavalry)));
    list->Add(MakePair(KW_art, new CFloatValue(artillery)));
    return list;
}
