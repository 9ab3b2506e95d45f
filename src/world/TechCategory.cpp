/*
 * Reads and writes the level, progress and date of a technology category, and limits the level of
 * the stability category. A date is written only once one has been read, which dateGiven
 * remembers.
 */
#include "world/TechCategory.h"

#include "base/Numbers.h"
#include "script/BlockReader.h"
#include "script/DateField.h"
#include "script/IntValue.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "script/PairValue.h"

#include <algorithm>

int CTechCategory::Read(CTokenStream& stream)
{
    return ReadBlock(stream, [this](CTokenStream& s) {
        const CToken& value = s.Value();
        switch (s.Key().type) {
        case KW_level:
            // A level or value that is no number is passed over silently and the earlier one
            // stays.
            if (value.type == TOKEN_NUMBER)
                SetLevel(SaturatingAtoi(value.text));
            return 0;
        case KW_value:
            if (value.type == TOKEN_NUMBER)
                progress = SaturatingAtoi(value.text);
            return 0;
        case KW_date: {
            const int result = ReadDateField(s, date, "No Left curly");
            // A refused date (-2) leaves the mark alone, so ToTree does not write a date just
            // because the key appeared.
            if (result != -2)
                dateGiven = true;
            return result;
        }
        default:
            s.ReportError("Technology : Unexpected field");
            return -2;
        }
    });
}

CListValue* CTechCategory::ToTree() const
{
    auto* list = new CListValue;
    list->Add(MakePair(KW_level, new CIntValue(level)));
    list->Add(MakePair(KW_value, new CIntValue(progress)));
    if (dateGiven)
        list->Add(MakePair(KW_date, date.ToTree()));
    return list;
}

void CStabilityCategory::SetLevel(int n)
{
    // Out-of-range levels move to the nearer limit instead of being refused.
    level = std::clamp(n, kMinLevel, kMaxLevel);
}
