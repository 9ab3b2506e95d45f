#pragma once

#include "document/RecoveryFolder.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class CUndoHistory;

// Keeps the recovery file of the open document in step with its unsaved
// edits, from the editor's loop: the file is written a short while after the
// document first differs from it (a burst of edits costs one write) and goes
// once the document is saved, its edits are discarded, or an undo brings
// back the saved state. Without a folder it does nothing.
class CRecoveryKeeper {
public:
    static constexpr std::chrono::milliseconds kDelay{3000};

    void Enable(std::string folderPath, std::chrono::milliseconds writeDelay = kDelay);
    bool Enabled() const { return folder != nullptr; }
    // Null when not enabled.
    const CRecoveryFolder* Folder() const { return folder.get(); }

    // One pass of the loop: writes the file when it is due.
    void Pass(const CUndoHistory& history, const std::string& documentName);
    // Writes the edits at once, when any are unwritten (before the document
    // is replaced).
    void Flush(const CUndoHistory& history, const std::string& documentName);
    // The document was saved or its edits thrown away: the file it wrote
    // (or took over) goes.
    void Remove();
    // A new document: the files written so far stay for their scenarios.
    void Forget();
    // The document was restored from this scenario's file, which now holds
    // its edits as if written here.
    void TakeOver(const std::string& scenario, std::uint64_t state);

    // Whether the file holds the document's current state.
    bool HoldsState(std::uint64_t state) const { return written.has_value() && writtenState == state; }

private:
    bool Write(const CUndoHistory& history, const std::string& scenario);

    std::unique_ptr<CRecoveryFolder> folder;
    std::chrono::milliseconds delay = kDelay;
    std::optional<std::string> written; // the scenario whose file holds our edits
    std::uint64_t writtenState = 0;
    std::optional<std::chrono::steady_clock::time_point> dueAt;
};
