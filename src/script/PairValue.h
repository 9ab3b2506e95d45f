#pragma once

#include "script/Value.h"

class CKeywordValue;

// "key = value": the key is a keyword, the value any value. Both are held
// (counted) by the pair.
class CPairValue : public CValue {
public:
    CPairValue(CKeywordValue* key, CValue* value);
    ~CPairValue() override;

    int GetKeywordId() const override;
    CKeywordValue* AsKeyword() override { return key; }
    const char* GetName() override;
    CValue* GetValue() override { return value; }
    // Keeps the current value object with the new content when it can take
    // it; otherwise lets go of it and holds the new one.
    int SetValue(CValue* newValue) override;
    bool IsPair() const override { return true; }
    CPairValue* AsPair() override { return this; }
    void Print(CScriptWriter& out, int depth) const override;
    CValue* Clone() const override;

    CKeywordValue* Key() const { return key; }

private:
    CKeywordValue* key;
    CValue* value;
};

// A pair of the keyword's key value (one shared by every pair of a keyword;
// a new one for an id outside the keyword table) and the given value.
CPairValue* MakePair(int keywordId, CValue* value);
