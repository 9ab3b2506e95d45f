#include "script/BoolValue.h"

#include "script/TokenStream.h"

bool CBoolValue::AssignFrom(const CValue& other)
{
    value = other.GetBool();
    return true;
}

int CBoolValue::Print(CTokenStream& stream, int /*depth*/) const
{
    return stream.WriteToken(TOKEN_BOOL, value ? "yes" : "no");
}
