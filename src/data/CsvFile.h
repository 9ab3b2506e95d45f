#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

// Sequential reader of the game's semicolon-separated tables. Each loader
// knows its own column layout and pulls the fields in order; the reader knows
// nothing of their meaning and keeps only the block of the file it is in.
//
// A field ends at a semicolon or at a line end; there is no quoting. CR LF and
// LF both end a line (a CR directly before an LF never belongs to a field). A
// line end also ends the record, and the reader remembers that: SkipLines then
// counts the record as already finished, so a row without a trailing
// semicolon does not swallow the row after it.
class CCsvFile {
public:
    // Opens a file (a real path; data names go through ResolveDataPath
    // first). A file that cannot be opened shows the box "excel file not
    // found: <name> in the data folder <folder>" and then reads as empty.
    explicit CCsvFile(const char* path);
    // Reads text already in memory, which must outlive the reader.
    explicit CCsvFile(std::string_view text);
    virtual ~CCsvFile();
    CCsvFile(const CCsvFile&) = delete;
    CCsvFile& operator=(const CCsvFile&) = delete;

    bool IsOpen() const { return file != nullptr || inMemory; }

    // Appends the bytes not read yet, exactly as they are, to bytes; the
    // reader is at the end afterwards.
    void ReadRest(std::string& bytes);

    // Reads the next field into buffer (capacity bytes of room), always
    // NUL-terminated; a longer field is cut and the rest of it consumed.
    // Answers false when the end of the file ended the field: what was read
    // is still stored.
    bool ReadField(char* buffer, std::size_t capacity);
    template <std::size_t N>
    bool ReadField(char (&buffer)[N])
    {
        return ReadField(buffer, N);
    }

    // The next field as a number (atoi/atof rules: leading blanks skipped,
    // trailing junk ignored, no digits give 0). When the field read answers
    // false the value is left unchanged and the answer is false.
    bool ReadInt(int& value);
    bool ReadDouble(double& value);
    bool ReadFloat(float& value);

    // Passes over n fields; false as soon as the end of the file is reached.
    bool SkipFields(int n);

    // Moves to the start of the n-th next record; a record whose line end was
    // already read counts as the first. False at the end of the file.
    bool SkipLines(int n);

    // Back to the start of the file.
    bool Rewind();

    // The fixed size of the field buffer behind the number reads.
    static constexpr std::size_t kNumberFieldSize = 1000;

private:
    enum class Stop { Separator, LineEnd, EndOfFile };

    // The next character with CR LF folded into LF; EOF at the end.
    int GetChar();
    // The next byte without taking it; EOF at the end.
    int PeekByte();
    // Reads the next block of the file; false at its end.
    bool FillBlock();

    // Reads up to the next separator or line end, keeping up to capacity - 1
    // characters in buffer when it is not null.
    Stop ReadUntil(char* buffer, std::size_t capacity, bool lineEndOnly);

    static constexpr std::size_t kBlockSize = 16384;

    std::FILE* file = nullptr;
    // The text in memory and how much of it the blocks have taken.
    bool inMemory = false;
    const char* memory = nullptr;
    std::size_t memorySize = 0;
    std::size_t memoryTaken = 0;
    // The last read consumed a line end that no SkipLines has counted yet.
    bool recordEnded = false;
    // The block being read: bytes [next, filled) are still to come.
    unsigned char block[kBlockSize];
    std::size_t next = 0;
    std::size_t filled = 0;
};
