/*
 * Picks the data directory by testing candidates for the six required tables, and stores the one
 * in use so that a later start can find it. HoldsGameData and the refusal text of the data
 * directory question rest on the same list from MissingGameData.
 */
#include "shell/DataDirectoryChoice.h"

#include "base/DataPath.h"
#include "platform/Settings.h"

#include <filesystem>
#include <system_error>

namespace {

// Read by the start-up before the window opens; without any of them the
// editor cannot start.
constexpr const char* kRequiredTables[] = {
    "config\\text.csv", "config\\editor.csv", "map\\terrain types.csv",
    "db\\country.csv",  "db\\province.csv",  "db\\religion.csv",
};

} // namespace

std::vector<std::string> MissingGameData(const std::string& directory)
{
    std::vector<std::string> missing;
    for (const char* table : kRequiredTables) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(ResolvePathUnder(directory, table), error))
            missing.emplace_back(table);
    }
    return missing;
}

bool HoldsGameData(const std::string& directory)
{
    return MissingGameData(directory).empty();
}

std::string ChooseDataDirectory(const std::string& given, const CSettings& settings)
{
    // A given directory is returned untested, even when it lacks tables; the other candidates must
    // hold them all.
    if (!given.empty())
        return given;
    if (HoldsGameData("."))
        return ".";
    const std::string remembered = settings.Text(kDataDirectoryKey);
    if (!remembered.empty() && HoldsGameData(remembered))
        return remembered;
    return std::string();
}

void RememberDataDirectory(CSettings& settings, const std::string& directory)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(directory, error);
    // If no absolute path can be formed, the name is stored as given.
    settings.SetText(kDataDirectoryKey, error ? directory : absolute.lexically_normal().string());
}
