#pragma once

#include "script/KeywordValue.h"
#include "script/Token.h"

#include <string>

// One token of a file as a reader took it, printed back to the same token: a
// number as its text (an empty one, cut short by a NUL byte, as 0), a text
// between quotes (a bare word and its quoted form read alike, so saving
// writes both quoted; whether the file quoted it is kept beside), a keyword
// bare. It may be a pair's key, since a block kept as read can have any word
// there.
class CTokenValue : public CKeywordValue {
public:
    // A number, a text or a keyword token.
    explicit CTokenValue(const CToken& token);

    const char* GetString() const override { return text.c_str(); }
    void Print(CScriptWriter& out, int depth) const override;
    CValue* Clone() const override;

    // Whether a token is one that this value can hold.
    static bool Holds(int tokenType);

    int tokenType;
    bool quoted; // a text the file wrote between quotes
    std::string text;
};
