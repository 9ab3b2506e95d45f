#include "script/PairValue.h"

#include "script/KeywordValue.h"
#include "script/TokenStream.h"

CPairValue::CPairValue(CKeywordValue* pairKey, CValue* pairValue) : CValue(VALUE_PAIR), key(pairKey), value(pairValue)
{
    if (key != nullptr)
        key->Retain();
    if (value != nullptr)
        value->Retain();
}

CPairValue::~CPairValue()
{
    if (key != nullptr)
        key->Release();
    if (value != nullptr)
        value->Release();
}

int CPairValue::GetKeywordId() const
{
    return key != nullptr ? key->GetKeywordId() : 0;
}

const char* CPairValue::GetName()
{
    return key != nullptr ? key->GetName() : "";
}

int CPairValue::SetValue(CValue* newValue)
{
    if (value != nullptr && newValue != nullptr && value->AssignFrom(*newValue)) {
        // The new value was only a carrier of content; nobody else holds it
        // unless someone counted it.
        if (newValue->RefCount() < 1)
            delete newValue;
        return 0;
    }
    if (newValue != nullptr)
        newValue->Retain();
    if (value != nullptr)
        value->Release();
    value = newValue;
    return 0;
}

int CPairValue::Print(CTokenStream& stream, int depth) const
{
    if (key != nullptr) {
        const int result = key->Print(stream, depth);
        if (result != 0)
            return result;
    }
    const int result = stream.WriteToken(TOKEN_EQUALS);
    if (result != 0)
        return result;
    return value != nullptr ? value->Print(stream, depth) : 0;
}

CValue* CPairValue::Clone() const
{
    auto* keyCopy = key != nullptr ? static_cast<CKeywordValue*>(key->Clone()) : nullptr;
    CValue* valueCopy = value != nullptr ? value->Clone() : nullptr;
    auto* copy = new CPairValue(keyCopy, valueCopy);
    copy->type = VALUE_PAIR_CLONE;
    return copy;
}

CPairValue* MakePair(int keywordId, CValue* value)
{
    return new CPairValue(new CKeywordValue(keywordId), value);
}
