/*
 * Copies tokens and builds them for writing, each maker pairing a type with its text while quoted
 * stays false.
 */
#include "script/Token.h"

#include "base/FixedText.h"
#include "base/Numbers.h"
#include "script/ScriptLexer.h"

#include <cstdio>
#include <cstring>

CToken& CToken::operator=(const CToken& other)
{
    // Keeps the bounded copy from getting the same array as source and target.
    if (this != &other) {
        type = other.type;
        quoted = other.quoted;
        CopyBounded(text, other.text);
    }
    return *this;
}

void CToken::SetText(const char* newText)
{
    CopyBounded(text, newText);
}

CToken MakeNumberToken(int value)
{
    CToken token;
    token.type = TOKEN_NUMBER;
    std::snprintf(token.text, sizeof token.text, "%d", value);
    return token;
}

CToken MakeFloatToken(float value)
{
    CToken token;
    token.type = TOKEN_FLOAT;
    // The formatted temporary dies with this statement, so its characters must be copied here.
    token.SetText(FormatFixed3(static_cast<double>(value)).c_str());
    return token;
}

CToken MakeBoolToken(bool value)
{
    CToken token;
    token.type = TOKEN_BOOL;
    token.SetText(value ? "yes" : "no");
    return token;
}

CToken MakeStringToken(const char* text)
{
    CToken token;
    token.type = TOKEN_STRING;
    // WriteToken puts no quotes or blank around this type; those go out as tokens of their own.
    token.SetText(text);
    return token;
}

CToken MakeToken(int type)
{
    CToken token;
    token.type = type;
    token.SetText(CScriptLexer::TokenText(type));
    return token;
}
