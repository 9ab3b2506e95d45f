#include "base/FileStamp.h"

#include <sys/stat.h>
#include <time.h>

namespace {

constexpr std::int64_t kNsPerSecond = 1000000000;

// How long a file must have been left alone before a read for its times to
// vouch for its bytes: far more than the steps of the file system's clock.
constexpr std::int64_t kSettledNs = 2 * kNsPerSecond;

std::int64_t Nanoseconds(const timespec& time)
{
    return static_cast<std::int64_t>(time.tv_sec) * kNsPerSecond + time.tv_nsec;
}

} // namespace

std::optional<CFileStamp> CFileStamp::Of(const char* path)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    struct stat status{};
    if (stat(path, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    CFileStamp stamp;
    stamp.device = static_cast<std::uint64_t>(status.st_dev);
    stamp.inode = static_cast<std::uint64_t>(status.st_ino);
    stamp.size = static_cast<std::int64_t>(status.st_size);
    stamp.modifiedNs = Nanoseconds(status.st_mtim);
    stamp.changedNs = Nanoseconds(status.st_ctim);
    stamp.takenNs = Nanoseconds(now);
    return stamp;
}

bool CFileStamp::SurelyUnchangedSince(const CFileStamp& earlier) const
{
    const bool same = device == earlier.device && inode == earlier.inode && size == earlier.size &&
                      modifiedNs == earlier.modifiedNs && changedNs == earlier.changedNs;
    const std::int64_t settledBy = earlier.takenNs - kSettledNs;
    return same && earlier.modifiedNs < settledBy && earlier.changedNs < settledBy;
}

bool SurelyUnchanged(const std::optional<CFileStamp>& now, const std::optional<CFileStamp>& earlier)
{
    return now && earlier && now->SurelyUnchangedSince(*earlier);
}
