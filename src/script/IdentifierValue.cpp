/*
 * Carries an identifier as a script value and writes it out word by word as a block, with the type
 * before the id. Assignment takes whatever the other value's GetIdentifier answers.
 */
#include "script/IdentifierValue.h"

#include "script/KeywordTable.h"
#include "script/ScriptWriter.h"
#include "script/Token.h"

CIdentifierValue::CIdentifierValue(CIdentifier initial) : CKeywordValue(KW_id), identifier(initial) {}

bool CIdentifierValue::AssignFrom(const CValue& other)
{
    identifier = other.GetIdentifier();
    return true;
}

void CIdentifierValue::Print(CScriptWriter& out, int /*depth*/) const
{
    out.Word(TOKEN_LBRACE);
    out.Word(KW_type);
    out.Word(TOKEN_EQUALS);
    out.Number(identifier.type);
    out.Word(KW_id);
    out.Word(TOKEN_EQUALS);
    out.Number(identifier.id);
    out.Word(TOKEN_RBRACE);
}
