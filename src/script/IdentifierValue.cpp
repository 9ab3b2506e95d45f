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
    const CToken tokens[] = {MakeToken(TOKEN_LBRACE), MakeToken(KW_type),   MakeToken(TOKEN_EQUALS),
                             MakeNumberToken(identifier.type), MakeToken(KW_id), MakeToken(TOKEN_EQUALS),
                             MakeNumberToken(identifier.id), MakeToken(TOKEN_RBRACE)};
    // Each write runs only while the ones before it succeeded.
    for (const CToken& token : tokens) {
        if (const int result = stream.WriteToken(token); result != 0)
            return result;
    }
    return 0;
}
