#pragma once

#include "data/CsvFile.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The answers a loader got from one pass over a table, read by read, so that
// a later load of the same bytes takes them again without parsing the text.
// A loader whose choice of the next read depends only on the answers asks
// the same reads in the same order, and so gets the values and successes the
// file gave it.
class CCsvTape {
public:
    // Reads go to file from now on, and each answer is written on the tape
    // (whose earlier answers are dropped).
    void StartRecording(CCsvFile& file);
    // Reads take the answers from the tape, from its first on.
    void StartReplay();

    // CCsvFile's reads. A text stays valid until the next read. (Replaying
    // is inline: a load replays tens of thousands of answers.)
    bool ReadInt(int& value)
    {
        if (file != nullptr)
            return RecordInt(value);
        const CAnswer answer = Take();
        if (answer.ok)
            value = answer.value;
        return answer.ok;
    }
    bool ReadFloat(float& value)
    {
        if (file != nullptr)
            return RecordFloat(value);
        const CAnswer answer = Take();
        if (answer.ok)
            value = std::bit_cast<float>(answer.value);
        return answer.ok;
    }
    bool ReadField(const char*& text)
    {
        if (file != nullptr)
            return RecordField(text);
        const bool onTape = next < answers.size();
        const CAnswer answer = Take();
        text = onTape ? texts.data() + answer.value : "";
        return answer.ok;
    }
    bool SkipLines(int n) { return file != nullptr ? RecordSkip(n) : Take().ok; }

    // A field turned into a code by a lookup that gives the same code for
    // the same text for as long as the program runs (a built-in table): the
    // tape keeps the code, and a replay does not look the word up again.
    using Lookup = int (*)(const char*);
    bool ReadCode(Lookup lookup, int& code)
    {
        if (file != nullptr)
            return RecordCode(lookup, code);
        const bool onTape = next < answers.size();
        const CAnswer answer = Take();
        code = onTape ? answer.value : lookup("");
        return answer.ok;
    }

private:
    struct CAnswer {
        std::int32_t value; // the number, the float's bits or where the text starts
        bool ok;
    };

    bool RecordInt(int& value);
    bool RecordFloat(float& value);
    bool RecordField(const char*& text);
    bool RecordSkip(int n);
    bool RecordCode(Lookup lookup, int& code);
    void Put(bool ok, std::int32_t value);
    // The next answer; past the end, an answer of false.
    CAnswer Take() { return next < answers.size() ? answers[next++] : CAnswer{0, false}; }

    CCsvFile* file = nullptr;
    std::vector<CAnswer> answers;
    std::string texts; // every text read, each ended by a NUL
    std::size_t next = 0;
    char field[CCsvFile::kNumberFieldSize];
};
