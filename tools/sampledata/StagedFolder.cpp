/*
 * Collects output in a hidden temporary folder and puts it in place by renames. Begin has to
 * succeed before files are written to Path and before Commit runs. Commit either renames the whole
 * folder or goes through CheckRoom, MoveInto and MakeFolders, which log their work in moves and
 * madeFolders so that TakeBack can undo it. The destructor finishes the job, guided by staging,
 * committed and firstMadeParent.
 */
#include "sampledata/StagedFolder.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

CResult Failed(const fs::path& path, const std::string& why)
{
    return CResult::Failure("cannot write " + path.string() + ": " + why);
}

// Every file below the folder, relative to it, in name order.
std::vector<fs::path> FilesBelow(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_directory())
            files.push_back(entry.path().lexically_relative(folder));
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

CStagedFolder::CStagedFolder(const std::string& folder) : target(fs::path(folder).lexically_normal())
{
    if (!target.has_filename())
        target = target.parent_path(); // "dir/" names dir
}

CStagedFolder::~CStagedFolder()
{
    // The error_code overloads keep a failed removal from throwing out of the destructor.
    std::error_code ignored;
    if (!staging.empty())
        fs::remove_all(staging, ignored);
    if (!committed)
        RemoveMadeParents();
}

CResult CStagedFolder::Begin()
{
    std::error_code error;
    if (fs::exists(target, error) && !fs::is_directory(target, error))
        return Failed(target, "it is a file, not a folder");
    const fs::path parent = target.parent_path();
    // Climbs from the parent to the first folder that exists, so the last one recorded is the
    // outermost missing one. For target a/b/c with a missing, it records a/b, then a. It is set
    // before anything is created, so a creation that fails half way is still cleaned up.
    for (fs::path folder = parent; !folder.empty() && !fs::exists(folder, error); folder = folder.parent_path()) {
        firstMadeParent = folder;
        if (folder == folder.parent_path())
            break;
    }
    if (!fs::create_directories(parent, error) && error)
        return Failed(target, error.message());
    // Beside where the target really is, so that a target reached through a
    // link to another file system is still on the staging folder's.
    fs::path beside = fs::weakly_canonical(target, error).parent_path();
    if (error)
        beside = parent;
    // For target out/data this gives out/.data.partial-XXXXXX. mkdtemp overwrites the six X's in
    // place with a unique ending, so the string has to be writable.
    std::string name = (beside / ("." + target.filename().string() + ".partial-XXXXXX")).string();
    if (mkdtemp(name.data()) == nullptr)
        return Failed(target, std::error_code(errno, std::generic_category()).message());
    staging = name;
    return CResult::Ok();
}

// An empty staging path is skipped because an empty search string matches at every position. The
// search resumes after the inserted text, so a replacement is never scanned again.
std::string CStagedFolder::AsTarget(const std::string& message) const
{
    std::string named = message;
    const std::string from = staging.string();
    for (std::size_t at = 0; !from.empty() && (at = named.find(from, at)) != std::string::npos;) {
        named.replace(at, from.size(), target.string());
        at += target.string().size();
    }
    return named;
}

CResult CStagedFolder::Commit()
{
    std::error_code error;
    if (!fs::exists(target, error)) {
        fs::rename(staging, target, error);
        if (error)
            return Failed(target, error.message());
        // The folder now lives under the target's name; an empty path tells the destructor that
        // nothing is left to remove.
        staging.clear();
        committed = true;
        return CResult::Ok();
    }
    // Listed before MoveInto creates .replaced inside staging, so the files set aside there are
    // not taken for new output.
    const std::vector<fs::path> files = FilesBelow(staging);
    if (CResult room = CheckRoom(files); !room)
        return room;
    if (CResult moved = MoveInto(files); !moved) {
        TakeBack();
        return moved;
    }
    // The replaced files still wait in staging after a successful merge and go when the destructor
    // removes it.
    committed = true;
    return CResult::Ok();
}

// Refused before anything moves: a file whose name, or a folder on whose
// way, is taken by something else in the target.
CResult CStagedFolder::CheckRoom(const std::vector<fs::path>& files) const
{
    std::error_code error;
    for (const fs::path& file : files) {
        fs::path at = target;
        for (const fs::path& part : file.parent_path()) {
            at /= part;
            if (fs::exists(at, error) && !fs::is_directory(at, error))
                return Failed(target / file, at.string() + " is a file, not a folder");
        }
        if (fs::is_directory(target / file, error))
            return Failed(target / file, "it is a folder");
    }
    return CResult::Ok();
}

// Handles one file at a time: the old file is set aside under .replaced at the same relative path,
// then the new one takes its name. On failure it returns at once and leaves the earlier moves for
// Commit to take back.
CResult CStagedFolder::MoveInto(const std::vector<fs::path>& files)
{
    const fs::path replaced = staging / ".replaced";
    std::error_code error;
    for (const fs::path& file : files) {
        const fs::path to = target / file;
        if (CResult made = MakeFolders(to.parent_path()); !made)
            return made;
        CMove move{to, {}};
        if (fs::exists(to, error)) {
            move.replacedKept = replaced / file;
            fs::create_directories(move.replacedKept.parent_path(), error);
            fs::rename(to, move.replacedKept, error);
            if (error)
                return Failed(to, error.message());
        }
        fs::rename(staging / file, to, error);
        // This move is not yet in moves, so TakeBack would not know about it; the file set aside
        // has to be put back here.
        if (error) {
            if (!move.replacedKept.empty())
                fs::rename(move.replacedKept, to, error);
            return Failed(to, error.message());
        }
        moves.push_back(move);
    }
    return CResult::Ok();
}

// Recurses up to the nearest existing folder and creates on the way back, so madeFolders lists
// parents before their children.
CResult CStagedFolder::MakeFolders(const fs::path& folder)
{
    std::error_code error;
    if (fs::is_directory(folder, error))
        return CResult::Ok();
    if (CResult made = MakeFolders(folder.parent_path()); !made)
        return made;
    if (!fs::create_directory(folder, error))
        return Failed(folder, error ? error.message() : "it cannot be made");
    madeFolders.push_back(folder);
    return CResult::Ok();
}

// The target as it was: the moved files out, the files they replaced back,
// the folders made for them gone.
void CStagedFolder::TakeBack()
{
    std::error_code ignored;
    // Where a file was replaced, renaming the kept one back also overwrites the new one, so no
    // separate removal is needed.
    for (auto move = moves.rbegin(); move != moves.rend(); ++move) {
        if (move->replacedKept.empty())
            fs::remove(move->to, ignored);
        else
            fs::rename(move->replacedKept, move->to, ignored);
    }
    moves.clear();
    // Innermost first, because fs::remove deletes a folder only when it is empty.
    for (auto folder = madeFolders.rbegin(); folder != madeFolders.rend(); ++folder)
        fs::remove(*folder, ignored);
    madeFolders.clear();
}

void CStagedFolder::RemoveMadeParents()
{
    std::error_code ignored;
    if (!firstMadeParent.empty())
        fs::remove_all(firstMadeParent, ignored);
}
