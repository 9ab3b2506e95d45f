#include "data/CsvFile.h"

#include "base/CriticalError.h"
#include "base/DataPath.h"
#include "base/Numbers.h"

#include <algorithm>
#include <cstring>

namespace {

// A table under the data folder by its name there, any other by its path.
std::string NameInDataFolder(const std::string& path)
{
    const std::string folder = DataDirectory() + "/";
    return path.rfind(folder, 0) == 0 ? path.substr(folder.size()) : path;
}

} // namespace

CCsvFile::CCsvFile(const char* path)
{
    // Binary mode: line ends are folded here, the same on every platform.
    file = path != nullptr ? std::fopen(path, "rb") : nullptr;
    // A wrong data folder costs every table: each box names its file and the folder.
    if (file == nullptr)
        CriticalError("excel file not found: %s in the data folder %s\n",
                      NameInDataFolder(path != nullptr ? path : "").c_str(), DataDirectory().c_str());
}

CCsvFile::CCsvFile(std::string_view bytes) : inMemory(true), memory(bytes.data()), memorySize(bytes.size()) {}

CCsvFile::~CCsvFile()
{
    if (file != nullptr)
        std::fclose(file);
}

// The tables are read in blocks of their own, so a character costs a step
// through the block rather than a call into the stream.
bool CCsvFile::FillBlock()
{
    // Both are cleared before reading, so after a failed refill the block counts as empty and the
    // next PeekByte tries again instead of reading old bytes.
    next = 0;
    filled = 0;
    if (file != nullptr) {
        filled = std::fread(block, 1, kBlockSize, file);
    } else if (inMemory) {
        filled = std::min(kBlockSize, memorySize - memoryTaken);
        if (filled > 0)
            std::memcpy(block, memory + memoryTaken, filled);
        memoryTaken += filled;
    }
    return filled > 0;
}

void CCsvFile::ReadRest(std::string& bytes)
{
    // The first pass takes what is left of the current block, which may be nothing; later passes
    // take whole blocks, since FillBlock sets next to 0.
    do
        bytes.append(reinterpret_cast<const char*>(block) + next, filled - next);
    while (FillBlock());
}

int CCsvFile::PeekByte()
{
    if (next == filled && !FillBlock())
        return EOF;
    return block[next];
}

int CCsvFile::GetChar()
{
    const int c = PeekByte();
    if (c == EOF)
        return EOF;
    ++next;
    // PeekByte may load a new block here, so a CR LF split across two blocks still folds. The CR
    // was already copied into c, so overwriting the block does not lose it.
    if (c == '\r' && PeekByte() == '\n') {
        ++next;
        return '\n';
    }
    return c;
}

CCsvFile::Stop CCsvFile::ReadUntil(char* buffer, std::size_t capacity, bool lineEndOnly)
{
    std::size_t length = 0;
    Stop stop = Stop::EndOfFile;
    if (IsOpen()) {
        for (;;) {
            const int c = GetChar();
            if (c == EOF)
                break;
            if (c == '\n') {
                stop = Stop::LineEnd;
                break;
            }
            if (c == ';' && !lineEndOnly) {
                stop = Stop::Separator;
                break;
            }
            // One place is kept for the NUL: with a capacity of 4, "abcdef" is stored as "abc" and
            // the other characters are consumed.
            if (buffer != nullptr && length + 1 < capacity)
                buffer[length++] = static_cast<char>(c);
        }
    }
    if (buffer != nullptr && capacity > 0)
        buffer[length] = '\0';
    // Reading b from "a;b" sets this at the line end, from "a;b;" it does not, as the semicolon
    // stops the read first. SkipLines(1) reaches the next row in both cases.
    recordEnded = stop == Stop::LineEnd;
    return stop;
}

bool CCsvFile::ReadField(char* buffer, std::size_t capacity)
{
    return ReadUntil(buffer, capacity, false) != Stop::EndOfFile;
}

bool CCsvFile::ReadInt(int& value)
{
    char text[kNumberFieldSize];
    if (!ReadField(text))
        return false;
    value = SaturatingAtoi(text);
    return true;
}

bool CCsvFile::ReadDouble(double& value)
{
    char text[kNumberFieldSize];
    if (!ReadField(text))
        return false;
    value = LocaleFreeAtof(text);
    return true;
}

bool CCsvFile::ReadFloat(float& value)
{
    char text[kNumberFieldSize];
    if (!ReadField(text))
        return false;
    value = TextToFloat(text);
    return true;
}

bool CCsvFile::SkipFields(int n)
{
    for (int i = 0; i < n; ++i) {
        if (ReadUntil(nullptr, 0, false) == Stop::EndOfFile)
            return false;
    }
    return true;
}

bool CCsvFile::SkipLines(int n)
{
    if (n > 0 && recordEnded) {
        recordEnded = false;
        --n;
    }
    for (int i = 0; i < n; ++i) {
        if (ReadUntil(nullptr, 0, true) == Stop::EndOfFile)
            return false;
    }
    // Now at the start of a record whose end nobody has read yet.
    recordEnded = false;
    return true;
}

bool CCsvFile::Rewind()
{
    recordEnded = false;
    // An empty block makes the next read fetch from the start rather than go on with old bytes.
    next = filled = 0;
    memoryTaken = 0;
    if (inMemory)
        return true;
    if (file == nullptr)
        return false;
    std::clearerr(file);
    return std::fseek(file, 0, SEEK_SET) == 0;
}
