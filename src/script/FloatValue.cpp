#include "script/FloatValue.h"

#include "script/TokenStream.h"

bool CFloatValue::AssignFrom(const CValue& other)
{
    value = other.GetFloat();
    return true;
}

int CFloatValue::Print(CTokenStream& stream, int /*depth*/) const
{
    return stream.WriteToken(MakeFloatToken(value));
}
