#include "script/KeywordValue.h"

#include "script/KeywordTable.h"
#include "script/TokenStream.h"

CKeywordValue::CKeywordValue(int id) : CValue(VALUE_KEYWORD), keywordId(id)
{
    const char* word = KeywordWord(id);
    name = word != nullptr ? word : "";
}

int CKeywordValue::Print(CTokenStream& stream, int /*depth*/) const
{
    return stream.WriteToken(keywordId);
}

CValue* CKeywordValue::Clone() const
{
    auto* copy = new CKeywordValue(keywordId);
    copy->name = name;
    return copy;
}
