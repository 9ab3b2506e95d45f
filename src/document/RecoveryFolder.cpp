/*
 * Keeps unsaved scenario text in a folder of recovery files, one per scenario, and finds, reads
 * and prunes them. A file starts with a comment line naming its scenario, followed by the
 * scenario's bytes unchanged. ScenarioKey turns a document name into the key that the other
 * methods expect, and FileFor turns that key into a file name. Whether a recovery still matters is
 * judged by comparing its write time with that of the scenario file.
 */
#include "document/RecoveryFolder.h"

#include "base/AsciiCase.h"
#include "base/AtomicFile.h"
#include "base/UserDataFolder.h"
#include "document/Game.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kHeader = "# recovery of: ";
constexpr const char* kLineEnd = "\r\n";
constexpr std::size_t kMostStemCharacters = 40;

// FNV-1a: two scenarios of one name in different folders get different files.
std::uint64_t PathHash(const std::string& text)
{
    std::uint64_t hash = 14695981039346656037ull;
    // Read as unsigned, so that a byte above 127 is not sign-extended into the upper bits of the
    // hash. File names depend on this result: changing it would leave existing recoveries unfound
    // by FileFor.
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// The scenario's file name, kept to characters every file system takes.
std::string SafeStem(const std::string& scenario)
{
    // Works byte by byte: "My Game.v2.scn" has the stem "My Game.v2" and gives "My_Game_v2", while
    // a letter of two UTF-8 bytes becomes two underscores.
    std::string stem;
    for (const char c : std::filesystem::path(scenario).stem().string()) {
        if (stem.size() == kMostStemCharacters)
            break;
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        stem += plain ? c : '_';
    }
    return stem.empty() ? "scenario" : stem;
}

bool WriteWhole(const std::string& path, const std::string& header, const std::string& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    // Unsaved edits are the user's own business: readable by nobody else.
    bool written = fchmod(fileno(file), S_IRUSR | S_IWUSR) == 0;
    written = written && std::fwrite(header.data(), 1, header.size(), file) == header.size() &&
                   std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // On disk before the rename, so that a power cut leaves the old file or the new.
    written = std::fflush(file) == 0 && fsync(fileno(file)) == 0 && written;
    // The file is closed even after a failed write, and a failing close counts as a failed write
    // too.
    return std::fclose(file) == 0 && written;
}

std::optional<std::filesystem::file_time_type> WriteTime(const std::string& path)
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(path, error);
    if (error)
        return std::nullopt;
    return time;
}

} // namespace

std::string CRecoveryFolder::DefaultPath()
{
    const std::string userData = UserDataFolder();
    // Stays empty, since appending to it would give a relative "recovery" under the current
    // directory.
    if (userData.empty())
        return userData;
    return (std::filesystem::path(userData) / "recovery").string();
}

// The empty key stands for a document without a file of its own, the template included. Other
// names become absolute and normalised, so "a/../b.scn" and "b.scn" share one key; links are not
// followed.
std::string CRecoveryFolder::ScenarioKey(const std::string& documentName)
{
    if (documentName.empty() || AsciiEqualNoCase(documentName.c_str(), CGame::kTemplateName))
        return std::string();
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(CGame::ResolveScenarioPath(documentName), error);
    return error ? documentName : absolute.lexically_normal().string();
}

std::string CRecoveryFolder::FileFor(const std::string& scenario) const
{
    if (scenario.empty())
        return (std::filesystem::path(folder) / "untitled.scn").string();
    // Sixteen hex digits, padded with zeros, and the closing null.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(PathHash(scenario)));
    return (std::filesystem::path(folder) / (SafeStem(scenario) + "-" + hash + ".scn")).string();
}

bool CRecoveryFolder::Write(const std::string& scenario, const std::string& bytes) const
{
    // A name with a line break would end the comment that carries it.
    if (scenario.find_first_of("\r\n") != std::string::npos)
        return false;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Unsaved edits are the user's own business.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    CAtomicFile file(FileFor(scenario));
    // The order matters: Commit is reached only once the temporary file has been written whole, so
    // a failure at an earlier step leaves the previous recovery in place.
    return file.IsReady() && WriteWhole(file.TemporaryPath(), kHeader + scenario + kLineEnd, bytes) && file.Commit();
}

std::optional<CRecovery> CRecoveryFolder::Read(const std::string& recoveryPath)
{
    // Binary, so that the line end is found as written and the bytes come back exactly.
    std::ifstream stream(recoveryPath, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    const std::size_t headerLength = std::char_traits<char>::length(kHeader);
    const std::size_t lineEnd = text.find(kLineEnd);
    // The first line end closes the header: "# recovery of: a" and its line end, then "xyz", gives
    // scenario "a" and bytes "xyz". Other files ending in .scn are turned away here.
    if (text.compare(0, headerLength, kHeader) != 0 || lineEnd == std::string::npos)
        return std::nullopt;
    const std::optional<std::filesystem::file_time_type> written = WriteTime(recoveryPath);
    if (!written)
        return std::nullopt;
    CRecovery recovery;
    recovery.path = recoveryPath;
    recovery.scenario = text.substr(headerLength, lineEnd - headerLength);
    recovery.bytes = text.substr(lineEnd + 2);
    recovery.written = *written;
    return recovery;
}

bool CRecoveryFolder::Remove(const std::string& scenario) const
{
    std::error_code error;
    return std::filesystem::remove(FileFor(scenario), error);
}

bool CRecoveryFolder::NewerThanItsScenario(const CRecovery& recovery)
{
    if (recovery.scenario.empty())
        return true;
    const std::optional<std::filesystem::file_time_type> saved = WriteTime(recovery.scenario);
    // A scenario file that is gone, or whose time cannot be read, makes the recovery count as
    // newer. Equal times do not.
    return !saved || recovery.written > *saved;
}

std::optional<CRecovery> CRecoveryFolder::NewerThanScenario(const std::string& scenario) const
{
    std::optional<CRecovery> recovery = Read(FileFor(scenario));
    // The file's own line decides: two names must not share one file's edits.
    if (!recovery || recovery->scenario != scenario || !NewerThanItsScenario(*recovery))
        return std::nullopt;
    return recovery;
}

std::optional<CRecovery> CRecoveryFolder::Newest() const
{
    std::optional<CRecovery> newest;
    std::error_code error;
    // With the error code passed in, a folder that cannot be opened gives an empty range, and the
    // answer is no recovery.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error) || entry.path().extension() != ".scn")
            continue;
        std::optional<CRecovery> recovery = Read(entry.path().string());
        if (recovery && NewerThanItsScenario(*recovery) && (!newest || recovery->written > newest->written))
            newest = std::move(recovery);
    }
    return newest;
}

// A recovery whose scenario exists goes as soon as it is no longer newer than that file. One
// without a scenario file is kept by age: with keepLost at 72 hours, one written 80 hours before
// now is removed and one of 70 hours stays.
int CRecoveryFolder::RemoveStale(std::filesystem::file_time_type now, std::chrono::hours keepLost) const
{
    int removed = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error) || entry.path().extension() != ".scn")
            continue;
        const std::optional<CRecovery> recovery = Read(entry.path().string());
        if (!recovery)
            continue; // not ours to judge
        const bool lost = recovery->scenario.empty() || !std::filesystem::exists(recovery->scenario, error);
        const bool stale = lost ? now - recovery->written > keepLost : !NewerThanItsScenario(*recovery);
        // remove answers false for a file already gone, so the count holds only files deleted
        // here.
        if (stale && std::filesystem::remove(entry.path(), error))
            ++removed;
    }
    return removed;
}
