/*
 * Holds a single truth value that can be read, assigned, printed and cloned through the common
 * value interface.
 */
#pragma once

#include "script/Value.h"

// A truth value, printed as "yes" or "no".
class CBoolValue : public CDataValue {
public:
    explicit CBoolValue(bool initial = false) : CDataValue(VALUE_BOOL), value(initial) {}
    bool GetBool() const override { return value; }
    bool AssignFrom(const CValue& other) override;
    void Print(CScriptWriter& out, int depth) const override;
    // A separate heap object; changing it leaves this one alone.
    CValue* Clone() const override { return new CBoolValue(value); }

    bool value;
};
