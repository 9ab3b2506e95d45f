#pragma once

#include "script/KeywordValue.h"

// A reference {type, id}, printed as "{ type = T id = I }". Country references
// print as their tag through CTagValue.
class CIdentifierValue : public CKeywordValue {
public:
    explicit CIdentifierValue(CIdentifier initial = {});

    CIdentifier GetIdentifier() const override { return identifier; }
    bool AssignFrom(const CValue& other) override;
    void Print(CScriptWriter& out, int depth) const override;
    CValue* Clone() const override { return new CIdentifierValue(identifier); }

    CIdentifier identifier;
};
