#include "shell/RecentFiles.h"

#include "platform/Settings.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// The file's absolute, normalised name, so that "./a.scn" and "a.scn" are
// one entry; a name that cannot be made absolute stays as it is.
std::string Normalised(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

} // namespace

CRecentFiles::CRecentFiles(CSettings& store) : settings(store)
{
    for (const std::string& path : settings.List(kKey)) {
        if (!path.empty() && files.size() < kCapacity &&
            std::find(files.begin(), files.end(), path) == files.end())
            files.push_back(path);
    }
}

void CRecentFiles::Add(const std::string& path)
{
    if (path.empty())
        return;
    const std::string name = Normalised(path);
    std::erase(files, name);
    files.insert(files.begin(), name);
    if (files.size() > kCapacity)
        files.resize(kCapacity);
    Keep();
}

void CRecentFiles::Remove(const std::string& path)
{
    std::erase(files, path);
    std::erase(files, Normalised(path));
    Keep();
}

void CRecentFiles::Keep()
{
    settings.SetList(kKey, files);
}
