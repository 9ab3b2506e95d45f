/*
 * Turns one extra block into a country, a location, a date and a success flag and back into a
 * tree, dropping a country or location of the wrong kind without a report so that the earlier
 * value stays.
 */
#include "world/MerchantExtra.h"

#include "base/Numbers.h"
#include "data/CountryTags.h"
#include "data/TagValue.h"
#include "script/BlockReader.h"
#include "script/BoolValue.h"
#include "script/DateField.h"
#include "script/IntValue.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "script/PairValue.h"

int CMerchantExtra::Read(CTokenStream& stream)
{
    return ReadBlock(stream, [this](CTokenStream& s) { return ReadField(s); });
}

int CMerchantExtra::ReadField(CTokenStream& stream)
{
    const CToken& value = stream.Value();
    switch (stream.Key().type) {
    case KW_country:
        if (IsCountryTagToken(value))
            country = TagToCountryId(value.text);
        return 0;
    case KW_location:
        if (value.type == TOKEN_NUMBER)
            location = SaturatingAtoi(value.text);
        return 0;
    case KW_date:
        return ReadDateField(stream, date);
    case KW_success:
        // A value other than yes gives false, so a repeated key can turn an earlier yes back.
        success = value.type == KW_yes;
        return 0;
    // Refused with -2, whereas a wrong country or location above still counts as read.
    default:
        stream.ReportError("Unexpected Field");
        return -2;
    }
}

CListValue* CMerchantExtra::ToTree() const
{
    auto* list = new CListValue;
    if (country != 0)
        list->Add(MakePair(KW_country, new CTagValue(country)));
    list->Add(MakePair(KW_date, date.ToTree()));
    list->Add(MakePair(KW_location, new CIntValue(location)));
    list->Add(MakePair(KW_success, new CBoolValue(success)));
    return list;
}
