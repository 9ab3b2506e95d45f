/*
 * Assignment goes through GetInt, so the source's class decides what is copied.
 */
#include "script/IntValue.h"

#include "script/ScriptWriter.h"

bool CIntValue::AssignFrom(const CValue& other)
{
    value = other.GetInt();
    return true;
}

void CIntValue::Print(CScriptWriter& out, int /*depth*/) const
{
    out.Number(value);
}
