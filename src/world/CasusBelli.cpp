/*
 * Reads, writes and copies a casus belli, which is a kind and an expiry date. Read takes the two
 * keys in whatever order they come, and ToTree writes both, so a permanent one carries a date too.
 */
#include "world/CasusBelli.h"

#include "script/BlockReader.h"
#include "script/DateField.h"
#include "script/KeywordTable.h"
#include "script/KeywordValue.h"
#include "script/ListValue.h"
#include "script/PairValue.h"

int CCasusBelli::Read(CTokenStream& stream)
{
    return ReadBlock(stream, [this](CTokenStream& s) {
        const CToken& value = s.Value();
        switch (s.Key().type) {
        case KW_type:
            // Any other word is reported and leaves the kind unchanged; reading goes on.
            if (value.type == KW_permanent)
                temporary = false;
            else if (value.type == KW_temporary)
                temporary = true;
            else
                s.ReportError("illegal argument");
            return 0;
        case KW_expirydate:
            return ReadDateField(s, expiryDate, "no left curly");
        default:
            return 0;
        }
    });
}

CListValue* CCasusBelli::ToTree() const
{
    auto* list = new CListValue;
    list->Add(MakePair(KW_type, new CKeywordValue(temporary ? KW_temporary : KW_permanent)));
    list->Add(MakePair(KW_expirydate, expiryDate.ToTree()));
    return list;
}

CCasusBelli* CCasusBelli::Copy() const
{
    // The copy is a separate object handed to the caller, so changing its date does not affect
    // this one.
    auto* copy = new CCasusBelli;
    copy->SetName(name);
    copy->temporary = temporary;
    copy->expiryDate = expiryDate;
    return copy;
}
