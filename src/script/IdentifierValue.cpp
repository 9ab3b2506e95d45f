#include "script/IdentifierValue.h"

#include "script/KeywordTable.h"
#include "script/TokenStream.h"

CIdentifierValue::CIdentifierValue(CIdentifier initial) : CKeywordValue(KW_id), identifier(initial) {}

bool CIdentifierValue::AssignFrom(const CValue& other)
{
    identifier = other.GetIdentifier();
    return true;
}

int CIdentifierValue::Print(CTokenStream& stream, int /*depth*/) const
{
    int result;
    // Each write runs only while the ones before it succeeded.
    (result = stream.WriteToken(TOKEN_LBRACE)) == 0 && (result = stream.WriteToken(KW_type)) == 0 &&
        (result = stream.WriteToken(TOKEN_EQUALS)) == 0 && (result = stream.WriteNumber(identifier.type)) == 0 &&
        (result = stream.WriteToken(KW_id)) == 0 && (result = stream.WriteToken(TOKEN_EQUALS)) == 0 &&
        (result = stream.WriteNumber(identifier.id)) == 0 && (result = stream.WriteToken(TOKEN_RBRACE)) == 0;
    return result;
}
