#pragma once

class CListValue;
class CTokenStream;

// A country's seven base victory point values.
class CBaseVp {
public:
    static constexpr int kValueCount = 7;

    // The block after "basevp = {": up to seven numbers, commas allowed
    // between them. More values, or anything else, is reported and the rest
    // passed over by the caller. Answers 0 (-1 only at the end of the file
    // once nothing more can be read).
    int Read(CTokenStream& stream);
    // The seven values on one line.
    CListValue* ToTree() const;

    float values[kValueCount] = {};
};
