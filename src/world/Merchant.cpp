/*
 * Reads a merchant block field by field and builds the tree it is saved from. Tag and level go
 * through the setters, so the level cap and the extras' country also hold for loaded values. The
 * extras sit in the owning list in file order, and each reads and writes its own block.
 */
#include "world/Merchant.h"

#include "base/Numbers.h"
#include "data/CountryTags.h"
#include "data/TagValue.h"
#include "script/BlockReader.h"
#include "script/FloatValue.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "script/PairValue.h"

#include <memory>

int CMerchant::Read(CTokenStream& stream)
{
    return ReadBlock(stream, [this](CTokenStream& s) { return ReadField(s); });
}

int CMerchant::ReadField(CTokenStream& stream)
{
    const CToken& token = stream.Value();
    switch (stream.Key().type) {
    case KW_tag:
        if (IsCountryTagToken(token))
            SetCountry(TagToCountryId(token.text));
        return 0;
    case KW_level:
        if (token.type == TOKEN_NUMBER)
            SetLevel(TextToFloat(token.text));
        return 0;
    case KW_value:
        if (token.type == TOKEN_NUMBER)
            value = TextToFloat(token.text);
        return 0;
    case KW_extra: {
        // Without this check the extra's reader would take the merchant's following statements as
        // its own.
        if (token.type != TOKEN_LBRACE) {
            stream.ReportError("No left curly");
            return -2;
        }
        auto extra = std::make_unique<CMerchantExtra>();
        const int result = extra->Read(stream);
        // The extra is kept even when its block ends early. Its own country stands unless a later
        // tag in the merchant's block overwrites it through SetCountry.
        extras.Add(extra.release());
        return result;
    }
    default:
        stream.ReportError("Unexpected Field");
        return -2;
    }
}

CListValue* CMerchant::ToTree() const
{
    auto* list = new CListValue;
    list->Add(MakePair(KW_tag, new CTagValue(country)));
    list->Add(MakePair(KW_level, new CFloatValue(level)));
    list->Add(MakePair(KW_value, new CFloatValue(value)));
    for (const CMerchantExtra* extra : extras)
        list->Add(MakePair(KW_extra, extra->ToTree()));
    return list;
}

void CMerchant::SetLevel(float newLevel)
{
    level = newLevel > kMaxLevel ? kMaxLevel : newLevel;
}

void CMerchant::SetCountry(int countryId)
{
    country = countryId;
    for (CMerchantExtra* extra : extras)
        extra->country = countryId;
}
