/*
 * Builds, prints and copies keyword values; printing goes by the id, so the stored word never
 * affects it.
 */
#include "script/KeywordValue.h"

#include "script/KeywordTable.h"
#include "script/ScriptWriter.h"

CKeywordValue::CKeywordValue(int id) : CValue(VALUE_KEYWORD), keywordId(id)
{
    const char* word = KeywordWord(id);
    // An id without a word gets an empty name: std::string can't take null.
    name = word != nullptr ? word : "";
}

void CKeywordValue::Print(CScriptWriter& out, int /*depth*/) const
{
    out.Word(keywordId);
}

CValue* CKeywordValue::Clone() const
{
    auto* copy = new CKeywordValue(keywordId);
    copy->name = name;
    return copy;
}
