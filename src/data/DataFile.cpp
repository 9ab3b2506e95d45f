/*
 * Reads a binary file through a FILE handle and remembers the first trouble as a failure mark.
 * Open measures the size and clears the mark; once Fail has set it, Read and Tell refuse until the
 * next successful Open. The seek methods neither look at the mark nor clear it. Read and SeekTo
 * keep the position member themselves, while Tell asks the stream for its place.
 */
#include "data/DataFile.h"

#include "base/DebugTrace.h"
#include "base/FixedText.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstring>

namespace {

int ClampToInt(long long value)
{
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

CDataFile::CDataFile(const char* path)
{
    Open(path);
}

CDataFile::~CDataFile()
{
    Close();
}

void CDataFile::Close()
{
    if (file != nullptr)
        std::fclose(file);
    file = nullptr;
}

void CDataFile::Fail(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    failed = true;
    DebugTrace(message);
}

bool CDataFile::Open(const char* path)
{
    Close();
    CopyBounded(name, path != nullptr ? path : "");
    position = 0;
    size = 0;
    file = path != nullptr ? std::fopen(path, "rb") : nullptr;
    if (file == nullptr) {
        // Set directly and not through Fail, so a failed opening leaves Message as it was.
        failed = true;
        return false;
    }
    failed = false;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long end = std::ftell(file);
        // A failed ftell gives -1, which counts as size 0.
        size = end > 0 ? ClampToInt(end) : 0;
    }
    std::fseek(file, 0, SEEK_SET);
    return true;
}

bool CDataFile::Read(void* buffer, std::size_t n)
{
    if (failed || file == nullptr) {
        DebugTrace(" No valid file!\n");
        return false;
    }
    // A short read at the end of the file need not set errno, so a leftover value would put a
    // false reason in the message.
    errno = 0;
    if (std::fread(buffer, 1, n, file) != n) {
        Fail(" Error reading file %s (%s)!\n", name, std::strerror(errno));
        return false;
    }
    // Added as long long so that the sum does not overflow int; the position stops at INT_MAX
    // instead.
    position = ClampToInt(static_cast<long long>(position) + static_cast<long long>(n));
    return true;
}

bool CDataFile::ReadItems(void* buffer, std::size_t itemSize, std::size_t count)
{
    // Checked by division because the product could wrap to a small size; item size 0 skips the
    // check, which would divide by zero.
    if (itemSize != 0 && count > SIZE_MAX / itemSize) {
        Fail(" Error reading file %s (%s)!\n", name, std::strerror(EOVERFLOW));
        return false;
    }
    return Read(buffer, itemSize * count);
}

bool CDataFile::SeekTo(long offset, int origin, long long newPosition)
{
    if (file == nullptr || std::fseek(file, offset, origin) != 0) {
        Fail(" Error seeking in file %s!\n", name);
        return false;
    }
    position = ClampToInt(newPosition);
    return true;
}

bool CDataFile::Seek(int offset)
{
    return SeekTo(offset, SEEK_SET, offset);
}

bool CDataFile::SeekRelative(int offset)
{
    return SeekTo(offset, SEEK_CUR, static_cast<long long>(position) + offset);
}

bool CDataFile::SeekToEnd()
{
    return SeekTo(0, SEEK_END, size);
}

int CDataFile::Tell()
{
    if (failed || file == nullptr) {
        DebugTrace(" No valid file!\n ");
        return -1;
    }
    const long place = std::ftell(file);
    if (place < 0) {
        Fail("Could not return current file position in file %s!\n", name);
        return -1;
    }
    return ClampToInt(place);
}

bool CDataFile::FileExists(const char* path)
{
    if (path == nullptr)
        return false;
    std::FILE* probe = std::fopen(path, "rb");
    if (probe == nullptr)
        return false;
    std::fclose(probe);
    return true;
}
