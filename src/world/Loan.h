#pragma once

#include "script/Date.h"
#include "script/IdentifiedObject.h"
#include "script/NamedObject.h"

class CListValue;
class CTokenStream;

// A loan a country has taken: from the bank or from another country, with
// interest (valid 1 to 1000), an amount (valid from 1) and an expiry date.
class CLoan : public CNamedObject, public CTrackedObject {
public:
    // The bank's country id: a lender of {3, 12} is read from and written as
    // the word "bank".
    static constexpr int kBankCountryId = 12;

    explicit CLoan(int borrowerCountryId = 0);

    // The block after "loan = {": 0 at the closing brace, -1 at the end of
    // the file. Values out of range are reported and kept, an interest that
    // is no number is reported and not kept; unknown keys are passed over
    // without a message; a loan without lender is reported at the closing
    // brace and kept.
    int Read(CTokenStream& stream) override;
    // id, tag (bank, or the lender's tag), interest and amount (each when
    // the block gave it), expirydate.
    CListValue* ToTree() const;

    bool IsFromBank() const { return lender.id == kBankCountryId; }

    int interest = 0;
    int amount = 0;
    CDate expiryDate;
    CIdentifier lender{kCountryIdentifierType, 0};
    CIdentifier borrower;
    // Whether the block gave them: only then are they written.
    bool interestGiven = false;
    bool amountGiven = false;

private:
    int ReadField(CTokenStream& stream);
};
