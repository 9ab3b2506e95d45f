#include "data/TagValue.h"

#include "data/CountryTags.h"
#include "script/TokenStream.h"

CTagValue::CTagValue(int countryId) : CIdentifierValue(CIdentifier{kCountryIdentifierType, countryId}) {}

int CTagValue::Print(CTokenStream& stream, int /*depth*/) const
{
    const int result = stream.WriteToken(TOKEN_STRING, CountryIdToTag(identifier.id));
    return result == 0 ? stream.WriteToken(TOKEN_SPACE) : result;
}
