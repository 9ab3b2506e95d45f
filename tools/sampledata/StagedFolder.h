#pragma once

#include "base/Result.h"

#include <filesystem>
#include <string>
#include <vector>

// A folder whose files are written beside it and moved into it only once
// they are all written, so that a failure part way leaves no half-made
// folder: the files go to a staging folder next to the target (on the same
// file system, so that moving is a rename). Commit then renames the staging
// folder into place when the target does not exist yet, or moves each file
// into the existing target, whose other files stay, and takes every move
// back when one fails. Without a Commit, or after a failed one, the staging
// folder and the target's parent folders that Begin made are removed again.
class CStagedFolder {
public:
    explicit CStagedFolder(const std::string& target);
    ~CStagedFolder();
    CStagedFolder(const CStagedFolder&) = delete;
    CStagedFolder& operator=(const CStagedFolder&) = delete;

    // Makes the staging folder (and the target's missing parents).
    CResult Begin();
    // Where to write the files: the staging folder.
    std::string Path() const { return staging.string(); }
    // The message with the staging folder named as the target.
    std::string AsTarget(const std::string& message) const;
    CResult Commit();

private:
    struct CMove {
        std::filesystem::path to;
        std::filesystem::path replacedKept; // where the file it replaced waits; empty when none
    };

    CResult CheckRoom(const std::vector<std::filesystem::path>& files) const;
    CResult MoveInto(const std::vector<std::filesystem::path>& files);
    CResult MakeFolders(const std::filesystem::path& folder);
    void TakeBack();
    void RemoveMadeParents();

    std::filesystem::path target;
    std::filesystem::path staging;
    std::filesystem::path firstMadeParent; // the outermost parent Begin made; empty when none
    std::vector<CMove> moves;
    std::vector<std::filesystem::path> madeFolders; // in the target, outermost first
    bool committed = false;
};
