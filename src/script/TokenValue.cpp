#include "script/TokenValue.h"

#include "script/KeywordTable.h"
#include "script/ScriptWriter.h"

namespace {

bool IsKeyword(int tokenType)
{
    return tokenType >= kFirstKeywordId && tokenType <= kLastKeywordId;
}

// A word that a NUL byte cut to nothing is an empty number, which numeric
// fields read as 0. Written empty it would be no token at all, and the next
// one would take its place when the file is read back.
const char* HeldText(const CToken& token)
{
    return token.type == TOKEN_NUMBER && token.text[0] == '\0' ? "0" : token.text;
}

} // namespace

CTokenValue::CTokenValue(const CToken& token)
    : CKeywordValue(IsKeyword(token.type) ? token.type : 0), tokenType(token.type), quoted(token.quoted), text(HeldText(token))
{
}

bool CTokenValue::Holds(int tokenType)
{
    return tokenType == TOKEN_NUMBER || tokenType == TOKEN_STRING || IsKeyword(tokenType);
}

void CTokenValue::Print(CScriptWriter& out, int /*depth*/) const
{
    if (tokenType == TOKEN_STRING)
        out.Quoted(text);
    else if (tokenType == TOKEN_NUMBER)
        out.Word(text);
    else
        out.Word(tokenType);
}

CValue* CTokenValue::Clone() const
{
    CToken token;
    token.type = tokenType;
    token.quoted = quoted;
    token.SetText(text.c_str());
    return new CTokenValue(token);
}
