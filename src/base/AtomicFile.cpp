#include "base/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

CAtomicFile::CAtomicFile(std::string targetPath) : target(std::move(targetPath))
{
    const std::filesystem::path path(target);
    const std::filesystem::path folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    std::string pattern = (folder / ("." + path.filename().string() + ".saving-XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // Kept open for the writes: no program started meanwhile inherits it.
    descriptor = mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0)
        return;
    // mkostemp makes the file private: give it the target's permissions, or
    // what a newly created file would get.
    struct stat existing;
    if (stat(target.c_str(), &existing) == 0) {
        fchmod(descriptor, existing.st_mode & 07777);
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        fchmod(descriptor, 0666 & ~mask);
    }
    temporaryPath = name.data();
}

CAtomicFile::~CAtomicFile()
{
    CloseTemporary();
    if (!committed && !temporaryPath.empty())
        std::remove(temporaryPath.c_str());
}

bool CAtomicFile::Write(std::string_view bytes)
{
    while (!failed && !bytes.empty()) {
        const ssize_t put = descriptor >= 0 ? write(descriptor, bytes.data(), bytes.size()) : -1;
        if (put < 0 && errno == EINTR)
            continue;
        failed = put <= 0;
        if (put > 0)
            bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return !failed;
}

bool CAtomicFile::Commit()
{
    if (temporaryPath.empty() || committed)
        return committed;
    // A write the file system had deferred may fail only at the close.
    CloseTemporary();
    if (failed)
        return false;
    committed = std::rename(temporaryPath.c_str(), target.c_str()) == 0;
    return committed;
}

void CAtomicFile::CloseTemporary()
{
    if (descriptor < 0)
        return;
    failed = close(descriptor) != 0 || failed;
    descriptor = -1;
}
