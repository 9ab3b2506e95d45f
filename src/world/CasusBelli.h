#pragma once

#include "script/Date.h"
#include "script/NamedObject.h"

class CListValue;

// A country's reason for war against another: permanent, or temporary with
// an expiry date. The name is the editor's own and is neither read nor
// written.
class CCasusBelli : public CNamedObject {
public:
    CCasusBelli() = default;

    // The block after "casusbelli = {": 0 at the closing brace, -1 at the
    // end of the file. Keys other than "type" and "expirydate" are passed
    // over without a message.
    int Read(CTokenStream& stream) override;
    // "type" (temporary or permanent), then "expirydate", always.
    CListValue* ToTree() const;

    // A new casus belli with the same name, kind and expiry date.
    CCasusBelli* Copy() const;

    bool temporary = false;
    CDate expiryDate;
};
