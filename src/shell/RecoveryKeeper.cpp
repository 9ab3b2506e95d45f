#include "shell/RecoveryKeeper.h"

#include "base/DebugTrace.h"
#include "document/UndoHistory.h"

#include <filesystem>

void CRecoveryKeeper::Enable(std::string folderPath, std::chrono::milliseconds writeDelay)
{
    folder = folderPath.empty() ? nullptr : std::make_unique<CRecoveryFolder>(std::move(folderPath));
    delay = writeDelay;
    if (folder)
        folder->RemoveStale(std::filesystem::file_time_type::clock::now());
}

void CRecoveryKeeper::Pass(const CUndoHistory& history, const std::string& documentName)
{
    if (!folder)
        return;
    if (!history.IsModified()) {
        // Undone back to the saved file: nothing is left to recover.
        Remove();
        return;
    }
    const std::string scenario = CRecoveryFolder::ScenarioKey(documentName);
    if (written == scenario && writtenState == history.State()) {
        dueAt.reset();
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (!dueAt)
        dueAt = now + delay;
    if (now >= *dueAt)
        Write(history, scenario);
}

void CRecoveryKeeper::Flush(const CUndoHistory& history, const std::string& documentName)
{
    if (!folder || !history.IsModified())
        return;
    const std::string scenario = CRecoveryFolder::ScenarioKey(documentName);
    if (written != scenario || writtenState != history.State())
        Write(history, scenario);
}

bool CRecoveryKeeper::Write(const CUndoHistory& history, const std::string& scenario)
{
    // A file written for the document under another name would be offered
    // for the wrong scenario.
    if (written && *written != scenario)
        folder->Remove(*written);
    dueAt.reset();
    if (!folder->Write(scenario, history.Current())) {
        // Tried again after the next delay; a box every few seconds would
        // stop the user's work for nothing they can mend here.
        DebugTraceF("Couldn't write the recovery file %s", folder->FileFor(scenario).c_str());
        written.reset();
        return false;
    }
    written = scenario;
    writtenState = history.State();
    return true;
}

void CRecoveryKeeper::Remove()
{
    if (folder && written)
        folder->Remove(*written);
    Forget();
}

void CRecoveryKeeper::Forget()
{
    written.reset();
    writtenState = 0;
    dueAt.reset();
}

void CRecoveryKeeper::TakeOver(const std::string& scenario, std::uint64_t state)
{
    written = scenario;
    writtenState = state;
    dueAt.reset();
}
