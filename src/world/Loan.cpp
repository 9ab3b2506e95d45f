#include "world/Loan.h"

#include "base/Numbers.h"
#include "data/CountryTags.h"
#include "data/TagValue.h"
#include "script/BlockReader.h"
#include "script/DateField.h"
#include "script/IdentifierValue.h"
#include "script/IntValue.h"
#include "script/KeywordTable.h"
#include "script/KeywordValue.h"
#include "script/ListValue.h"
#include "script/PairValue.h"

CLoan::CLoan(int borrowerCountryId) : borrower{kCountryIdentifierType, borrowerCountryId} {}

int CLoan::Read(CTokenStream& stream)
{
    const int result = ReadBlock(stream, [this](CTokenStream& s) { return ReadField(s); });
    // Tested only after the closing brace, because the tag may stand anywhere in the block. A
    // block cut off by the end of the file returns -1 without this message.
    if (result == 0 && lender.id == 0)
        stream.ReportError("Must specify an owner of a loan \n");
    return result;
}

int CLoan::ReadField(CTokenStream& stream)
{
    const CToken& value = stream.Value();
    switch (stream.Key().type) {
    case KW_tag:
        if (value.type == KW_bank) {
            lender.id = kBankCountryId;
        } else if (IsCountryTagToken(value)) {
            lender.id = TagToCountryId(value.text);
        }
        return 0;
    case KW_interest:
        if (value.type != TOKEN_NUMBER) {
            // Not kept: the interest stays as it was.
            stream.ReportError("interest has to be a number \n");
        } else {
            interest = SaturatingAtoi(value.text);
            interestGiven = true;
            if (interest < 1 || interest > 1000)
                stream.ReportError("interest cant be below 1 or > 1000 \n");
        }
        return 0;
    case KW_amount:
        if (value.type != TOKEN_NUMBER) {
            // Not kept, like an interest that is no number.
            stream.ReportError("amount has to be a number \n");
        } else {
            amount = SaturatingAtoi(value.text);
            amountGiven = true;
            if (amount < 1)
                stream.ReportError("amount cant be below 1 $");
        }
        return 0;
    case KW_expirydate:
        return ReadDateField(stream, expiryDate);
    case KW_id:
        ReadIdentifierField(stream, *this);
        return 0;
    default:
        return 0;
    }
}

CListValue* CLoan::ToTree() const
{
    auto* list = new CListValue;
    list->Add(MakePair(KW_id, new CIdentifierValue(identifier)));
    // A loan without lender (reported when read) would print the tag of no
    // country, which is the bank's own (MIN) and reads back as the bank:
    // it is written as the bank at once, so that the save is a fixed point.
    if (IsFromBank() || lender.id == 0)
        list->Add(MakePair(KW_tag, new CKeywordValue(KW_bank)));
    else
        list->Add(MakePair(KW_tag, new CTagValue(lender.id)));
    // A block without them reads back as it was; the 0 they hold then would
    // be reported as out of range.
    if (interestGiven)
        list->Add(MakePair(KW_interest, new CIntValue(interest)));
    if (amountGiven)
        list->Add(MakePair(KW_amount, new CIntValue(amount)));
    list->Add(MakePair(KW_expirydate, expiryDate.ToTree()));
    return list;
}
