/*
 * Assigns a truth value from another value and prints it.
 */
#include "script/BoolValue.h"

#include "script/ScriptWriter.h"

bool CBoolValue::AssignFrom(const CValue& other)
{
    value = other.GetBool();
    return true;
}

void CBoolValue::Print(CScriptWriter& out, int /*depth*/) const
{
    out.Word(value ? "yes" : "no");
}
