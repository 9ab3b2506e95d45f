/*
 * A value node that holds one float under the VALUE_FLOAT tag; Clone hands back a separate heap
 * object, so later assignments don't reach it.
 */
#pragma once

#include "script/Value.h"

// A 32-bit float, printed with three decimals ("1.500").
class CFloatValue : public CDataValue {
public:
    explicit CFloatValue(float initial = 0.0f) : CDataValue(VALUE_FLOAT), value(initial) {}
    float GetFloat() const override { return value; }
    bool AssignFrom(const CValue& other) override;
    void Print(CScriptWriter& out, int depth) const override;
    CValue* Clone() const override { return new CFloatValue(value); }

    float value;
};
