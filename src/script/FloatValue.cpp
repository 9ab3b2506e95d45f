/*
 * Assignment goes through GetFloat, so the source's class decides what is copied.
 */
#include "script/FloatValue.h"

#include "script/ScriptWriter.h"

bool CFloatValue::AssignFrom(const CValue& other)
{
    value = other.GetFloat();
    return true;
}

void CFloatValue::Print(CScriptWriter& out, int /*depth*/) const
{
    out.Fixed3(value);
}
