#pragma once

#include "script/Value.h"

#include <string>

// A text, printed between double quotes exactly as it is (there is no escape:
// a text holding a quote does not read back the same).
class CStringValue : public CDataValue {
public:
    explicit CStringValue(const char* initial = "") : CDataValue(VALUE_STRING), text(initial != nullptr ? initial : "") {}
    const char* GetString() const override { return text.c_str(); }
    bool AssignFrom(const CValue& other) override;
    void Print(CScriptWriter& out, int depth) const override;
    CValue* Clone() const override { return new CStringValue(text.c_str()); }

    std::string text;
};
