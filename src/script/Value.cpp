#include "script/Value.h"

#include "script/KeywordValue.h"

const char* CValue::GetName()
{
    CKeywordValue* keyword = AsKeyword();
    return keyword != nullptr ? keyword->GetName() : "";
}

int CValue::SetValue(CValue* /*value*/)
{
    return 0;
}

bool CValue::AssignFrom(const CValue& /*other*/)
{
    return false;
}

int CValue::Print(CTokenStream& /*stream*/, int /*depth*/) const
{
    return 0;
}

CValue* CValue::Clone() const
{
    return new CValue(type);
}
