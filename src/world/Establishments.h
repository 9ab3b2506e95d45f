#pragma once

class CListValue;
class CTokenStream;

// Which kinds of colony and trading post the scenario counts as established,
// one flag each, all false in a new record.
class CEstablishments {
public:
    static constexpr int kCount = 7;

    // The block after "establishments = {": 0 at the closing brace, -1 at
    // the end of the file. An unknown key is reported and passed over.
    int Read(CTokenStream& stream);
    // All seven flags, yes or no, in the fixed order.
    CListValue* ToTree() const;

    // The keywords, in the order of flags.
    static const int kKeywords[kCount];

    bool flags[kCount] = {};
};
