#pragma once

#include "script/Value.h"

#include <string>

// A keyword written bare (a month name, a religion word): printed as the
// keyword table spells it. The key of every pair is one too.
class CKeywordValue : public CValue {
public:
    explicit CKeywordValue(int id);

    int GetKeywordId() const override { return keywordId; }
    CKeywordValue* AsKeyword() override { return this; }
    const char* GetName() override { return name.c_str(); }
    bool IsData() const override { return true; }
    CValue* AsData() override { return this; }
    void Print(CScriptWriter& out, int depth) const override;
    CValue* Clone() const override;

    int keywordId;
    std::string name; // the keyword's word; kept, never printed
};
