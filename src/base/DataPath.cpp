/*
 * Turns the names used by the game's data into real paths. A name is split at either kind of
 * slash, and each part is looked up in the folder found so far, so the path grows one real entry
 * at a time. The data directory is one shared value that ResolveDataPath reads at each call, so it
 * has to be set before names are resolved.
 */
#include "base/DataPath.h"

#include "base/AsciiCase.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string& DataDirectoryStorage()
{
    static std::string directory = ".";
    return directory;
}

// Empty parts and "." are dropped and ".." is kept: "a\.\b//c" gives a, b, c.
std::vector<std::string> SplitComponents(std::string_view name)
{
    std::vector<std::string> parts;
    std::string current;
    for (char c : name) {
        if (c == '\\' || c == '/') {
            if (!current.empty() && current != ".")
                parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty() && current != ".")
        parts.push_back(current);
    return parts;
}

// The entry of directory whose name equals component without regard to case;
// empty when there is none. Among several, the exact spelling wins, then the
// first in byte order, so the answer never depends on the directory's order.
std::string FindEntryNoCase(const fs::path& directory, const std::string& component)
{
    std::error_code error;
    // An exact match needs no listing of the directory.
    if (fs::exists(directory / component, error))
        return component;
    std::vector<std::string> matches;
    // An error ends the search without throwing, and the matches found until then still count.
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        const std::string entry = it->path().filename().string();
        if (AsciiEqualNoCase(entry.c_str(), component.c_str()))
            matches.push_back(entry);
    }
    if (matches.empty())
        return {};
    return *std::min_element(matches.begin(), matches.end());
}

} // namespace

const std::string& DataDirectory()
{
    return DataDirectoryStorage();
}

void SetDataDirectory(std::string directory)
{
    DataDirectoryStorage() = directory.empty() ? std::string(".") : std::move(directory);
}

std::string ResolveDataPath(std::string_view name)
{
    return ResolvePathUnder(DataDirectory(), name);
}

std::string ResolvePathUnder(const std::string& base, std::string_view name)
{
    if (!name.empty() && name.front() == '/')
        return std::string(name);

    fs::path path = base.empty() ? fs::path(".") : fs::path(base);
    bool matching = true;
    for (const std::string& component : SplitComponents(name)) {
        // ".." is added as it stands and matching goes on after it. A missing part ends matching:
        // if only "config" exists, "Config\New\A.csv" becomes "config/New/A.csv" under the base.
        if (matching && component != "..") {
            const std::string found = FindEntryNoCase(path, component);
            if (found.empty()) {
                matching = false;
                path /= component;
            } else {
                path /= found;
            }
        } else {
            path /= component;
        }
    }
    return path.string();
}
