/*
 * Supplies the value base class's pooled allocation and the neutral defaults that subclasses
 * override, with the stream form of Print driving the virtual one.
 */
#include "script/Value.h"

#include "base/SmallBlockPool.h"
#include "script/KeywordValue.h"
#include "script/ScriptWriter.h"

void* CValue::operator new(std::size_t size)
{
    return AllocateSmallBlock(size);
}

// The virtual destructor makes size that of the object's real class, matching what operator new
// was asked for.
void CValue::operator delete(void* block, std::size_t size)
{
    FreeSmallBlock(block, size);
}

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

void CValue::Print(CScriptWriter& /*out*/, int /*depth*/) const {}

int CValue::Print(CTokenStream& stream, int depth) const
{
    CScriptWriter out(stream);
    Print(out, depth);
    return out.Finish();
}

CValue* CValue::Clone() const
{
    return new CValue(type);
}
