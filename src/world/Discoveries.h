#pragma once

class CListValue;
class CTokenStream;

// Which parts of the world the scenario counts as discovered, one flag per
// region, all false in a new record.
class CDiscoveries {
public:
    static constexpr int kCount = 17;

    // The block after "discoveries = {": 0 at the closing brace, -1 at the
    // end of the file. An unknown key is reported and passed over.
    int Read(CTokenStream& stream);
    // All seventeen flags, yes or no, in the fixed order.
    CListValue* ToTree() const;

    // The region keywords, in the order of flags.
    static const int kKeywords[kCount];

    bool flags[kCount] = {};
};
