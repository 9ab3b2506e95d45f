#include "script/StringValue.h"

#include "script/TokenStream.h"

bool CStringValue::AssignFrom(const CValue& other)
{
    text = other.GetString();
    return true;
}

int CStringValue::Print(CTokenStream& stream, int /*depth*/) const
{
    // Written as a string token would be: a text longer than a token's field
    // is cut, as it would be on reading it back.
    const CToken token = MakeStringToken(text.c_str());
    int result = stream.WriteToken(TOKEN_QUOTE);
    if (result == 0)
        result = stream.WriteToken(token);
    if (result == 0)
        result = stream.WriteToken(TOKEN_QUOTE);
    if (result == 0)
        result = stream.WriteToken(TOKEN_SPACE);
    return result;
}
