#pragma once

#include <cstdint>
#include <optional>

// What the file system tells of a file without reading it, and when that was
// asked. It lets a reader that kept a file's bytes know that the file is
// surely still the same, so the bytes need not be read and compared again.
struct CFileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0; // set by the system on every write; no program can set it back
    std::int64_t takenNs = 0;   // the clock when the stamp was taken

    // The file's stamp now; nothing when it cannot be asked for.
    static std::optional<CFileStamp> Of(const char* path);

    // True when a file stamped earlier (and read right after) is surely the
    // same file with the same bytes now: the same file, size and times, and
    // both times well before the earlier stamp was taken. A write within the
    // file clock's coarse steps of that read could otherwise have left every
    // time as it was.
    bool SurelyUnchangedSince(const CFileStamp& earlier) const;
};

// The same for stamps that may be missing: a file with either stamp unknown
// is never vouched for.
bool SurelyUnchanged(const std::optional<CFileStamp>& now, const std::optional<CFileStamp>& earlier);
