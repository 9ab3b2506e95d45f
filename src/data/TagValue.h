#pragma once

#include "script/IdentifierValue.h"

// A country reference {3, id} in a value tree; it prints as the country's
// tag ("ENG ") instead of the general "{ type = 3 id = N }".
class CTagValue : public CIdentifierValue {
public:
    explicit CTagValue(int countryId);

    void Print(CScriptWriter& out, int depth) const override;
    CValue* Clone() const override { return new CTagValue(identifier.id); }
};
