#pragma once

#include <string>
#include <string_view>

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

    // Appends the bytes to the temporary file. False when a write failed;
    // Commit then refuses too.
    bool Write(std::string_view bytes);

    // Moves the written temporary file over the target. False (and the
    // target untouched) when that or a write before it fails.
    bool Commit();

private:
    void CloseTemporary();

    std::string target;
    std::string temporaryPath;
    int descriptor = -1; // the temporary file, open for Write until Commit
    bool failed = false;
    bool committed = false;
};
