#include "script/IntValue.h"

#include "script/TokenStream.h"

bool CIntValue::AssignFrom(const CValue& other)
{
    value = other.GetInt();
    return true;
}

int CIntValue::Print(CTokenStream& stream, int /*depth*/) const
{
    return stream.WriteNumber(value);
}
