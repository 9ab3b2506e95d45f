#pragma once

#include "script/KeywordValue.h"

// A reference {type, id}: a country (type 3) prints as its tag, anything else
// as "{ type = T id = I }".
class CIdentifierValue : public CKeywordValue {
public:
    explicit CIdentifierValue(CIdentifier initial = {});

    CIdentifier GetIdentifier() const override { return identifier; }
    bool AssignFrom(const CValue& other) override;
    int Print(CTokenStream& stream, int depth) const override;
    CValue* Clone() const override { return new CIdentifierValue(identifier); }

    CIdentifier identifier;
};
