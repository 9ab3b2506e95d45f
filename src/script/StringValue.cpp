/*
 * Takes over another value's text through GetString and prints it with Quoted.
 */
#include "script/StringValue.h"

#include "script/ScriptWriter.h"

bool CStringValue::AssignFrom(const CValue& other)
{
    text = other.GetString();
    return true;
}

void CStringValue::Print(CScriptWriter& out, int /*depth*/) const
{
    out.Quoted(text);
}
