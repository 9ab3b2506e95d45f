/*
 * A value node that holds one int under the VALUE_INT tag; Clone hands back a separate heap object
 * with the same number.
 */
#pragma once

#include "script/Value.h"

// An integer, printed with "%d".
class CIntValue : public CDataValue {
public:
    explicit CIntValue(int initial = 0) : CDataValue(VALUE_INT), value(initial) {}
    int GetInt() const override { return value; }
    bool AssignFrom(const CValue& other) override;
    void Print(CScriptWriter& out, int depth) const override;
    CValue* Clone() const override { return new CIntValue(value); }

    int value;
};
