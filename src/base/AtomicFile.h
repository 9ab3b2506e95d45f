#pragma once

#include <string>

// Saving safely: the new content is written to a temporary file beside the
// target and renamed over it only when every write succeeded, so a failed
// save never leaves a half-written file in place of a good one.
class CAtomicFile {
public:
    // Creates the temporary file in the target's folder; check IsReady.
    explicit CAtomicFile(std::string targetPath);
    // Removes the temporary file unless it was committed.
    ~CAtomicFile();
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;

    bool IsReady() const { return !temporaryPath.empty(); }
    const std::string& TemporaryPath() const { return temporaryPath; }
    const std::string& TargetPath() const { return target; }

    // Moves the written temporary file over the target. False (and the
    // target untouched) when that fails.
    bool Commit();

private:
    std::string target;
    std::string temporaryPath;
    bool committed = false;
};
