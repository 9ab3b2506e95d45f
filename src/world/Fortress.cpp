/*
 * Reads and writes a city's fortress block. Read passes the level through SetLevel, which limits
 * it, while the date and the increase mark are stored directly. ToTree writes the date only
 * together with the mark, so a date read without "increase = yes" is not written back.
 */
#include "world/Fortress.h"

#include "base/Numbers.h"
#include "script/BlockReader.h"
#include "script/DateField.h"
#include "script/FloatValue.h"
#include "script/KeywordTable.h"
#include "script/KeywordValue.h"
#include "script/ListValue.h"
#include "script/PairValue.h"

#include <algorithm>

CFortress::CFortress() = default;

CFortress::~CFortress() = default;

void CFortress::SetLevel(float value)
{
    level = std::clamp(value, 0.0f, kMaxLevel);
}

int CFortress::Read(CTokenStream& stream)
{
    return ReadBlock(stream, [this](CTokenStream& s) {
        const CToken& value = s.Value();
        switch (s.Key().type) {
        case KW_level:
            if (value.type == TOKEN_NUMBER)
                SetLevel(static_cast<float>(SaturatingAtoi(value.text)));
            return 0;
        case KW_date:
            return ReadDateField(s, date);
        case KW_increase:
            if (value.type == KW_yes)
                increase = true;
            return 0;
        default:
            s.ReportError("Fortress : Unexpected field");
            return -2;
        }
    });
}

CListValue* CFortress::ToTree() const
{
    auto* list = new CListValue;
    list->Add(MakePair(KW_level, new CFloatValue(level)));
    if (increase) {
        list->Add(MakePair(KW_date, date.ToTree()));
        list->Add(MakePair(KW_increase, new CKeywordValue(KW_yes)));
    }
    return list;
}
