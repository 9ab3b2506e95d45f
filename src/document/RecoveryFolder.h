#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

// A recovery file as read back: whose edits it holds and the document then.
struct CRecovery {
    std::string path;     // the recovery file itself
    std::string scenario; // the scenario's absolute path; empty for an untitled scenario
    std::string bytes;    // the document as Save writes it
    std::filesystem::file_time_type written;
};

// The folder that keeps the unsaved edits of scenarios, one recovery file per
// scenario, so that a crash or a kill costs at most the last few seconds of
// work. A recovery file is a scenario file whose first line, a comment, names
// the scenario it belongs to; it is named after that scenario and replaced
// as a whole, never left half written.
class CRecoveryFolder {
public:
    explicit CRecoveryFolder(std::string path) : folder(std::move(path)) {}

    // The user's data folder for them: $XDG_DATA_HOME/tarnowyn-scenario-
    // editor/recovery, or the same under ~/.local/share; empty when neither
    // variable is set.
    static std::string DefaultPath();

    // Which scenario a document name means: the absolute path of the file
    // (a data name resolved under the data directory), or empty for an
    // untitled scenario (no name, or the template File > New opens).
    static std::string ScenarioKey(const std::string& documentName);

    const std::string& Path() const { return folder; }
    // The recovery file of a scenario (a key as ScenarioKey answers).
    std::string FileFor(const std::string& scenario) const;

    // Writes the recovery file of the scenario through a temporary file,
    // making the folder when needed. False, with any old file intact, when
    // that fails.
    bool Write(const std::string& scenario, const std::string& bytes) const;
    // Nothing when the file cannot be read or is no recovery file.
    static std::optional<CRecovery> Read(const std::string& recoveryPath);
    bool Remove(const std::string& scenario) const;

    // The scenario's recovery file, when it was written after the scenario
    // was last saved (or the scenario file is gone).
    std::optional<CRecovery> NewerThanScenario(const std::string& scenario) const;
    // Of every recovery file newer than its scenario, the newest.
    std::optional<CRecovery> Newest() const;

    // How long a recovery file is kept for a scenario that is gone (moved,
    // renamed, deleted) or was never saved: long enough to find it again.
    static constexpr std::chrono::hours kKeepLost{24 * 30};
    // Removes the recovery files nobody will be offered again: those of a
    // scenario saved after them, and those of a scenario that is gone (or
    // untitled) older than keepLost at the time now. Answers how many went.
    int RemoveStale(std::filesystem::file_time_type now, std::chrono::hours keepLost = kKeepLost) const;

private:
    static bool NewerThanItsScenario(const CRecovery& recovery);

    std::string folder;
};
