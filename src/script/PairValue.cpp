#include "script/PairValue.h"

#include "script/KeywordTable.h"
#include "script/KeywordValue.h"
#include "script/ScriptWriter.h"
#include "script/Token.h"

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

void CPairValue::Print(CScriptWriter& out, int depth) const
{
    if (key != nullptr)
        key->Print(out, depth);
    out.Word(TOKEN_EQUALS);
    if (value != nullptr)
        value->Print(out, depth);
}

CValue* CPairValue::Clone() const
{
    auto* keyCopy = key != nullptr ? static_cast<CKeywordValue*>(key->Clone()) : nullptr;
    CValue* valueCopy = value != nullptr ? value->Clone() : nullptr;
    auto* copy = new CPairValue(keyCopy, valueCopy);
    copy->type = VALUE_PAIR_CLONE;
    return copy;
}

namespace {

// Saving makes a pair for every field, and keys are never changed: the pairs
// of one keyword share its key, which its table entry holds for good.
CKeywordValue* SharedKey(int keywordId)
{
    static CKeywordValue* keys[kLastKeywordId + 1] = {};
    CKeywordValue*& key = keys[keywordId];
    if (key == nullptr) {
        key = new CKeywordValue(keywordId);
        key->Retain();
    }
    return key;
}

} // namespace

CPairValue* MakePair(int keywordId, CValue* value)
{
    const bool keyword = keywordId >= kFirstKeywordId && keywordId <= kLastKeywordId;
    return new CPairValue(keyword ? SharedKey(keywordId) : new CKeywordValue(keywordId), value);
}
