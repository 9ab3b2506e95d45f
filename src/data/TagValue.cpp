/*
 * Builds a country identifier and prints it as the tag looked up from its id.
 */
#include "data/TagValue.h"

#include "data/CountryTags.h"
#include "script/ScriptWriter.h"

CTagValue::CTagValue(int countryId) : CIdentifierValue(CIdentifier{kCountryIdentifierType, countryId}) {}

void CTagValue::Print(CScriptWriter& out, int /*depth*/) const
{
    out.Word(CountryIdToTag(identifier.id));
}
