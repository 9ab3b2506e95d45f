#include "shell/DataDirectoryChoice.h"

#include "base/DataPath.h"
#include "platform/Settings.h"

#include <filesystem>
#include <system_error>

bool HoldsGameData(const std::string& directory)
{
    std::error_code error;
    return std::filesystem::is_regular_file(ResolvePathUnder(directory, "config\\text.csv"), error);
}

std::string ChooseDataDirectory(const std::string& given, const CSettings& settings)
{
    if (!given.empty())
        return given;
    if (HoldsGameData("."))
        return ".";
    const std::string remembered = settings.Text(kDataDirectoryKey);
    if (!remembered.empty() && HoldsGameData(remembered))
        return remembered;
    return ".";
}

void RememberDataDirectory(CSettings& settings, const std::string& directory)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(directory, error);
    settings.SetText(kDataDirectoryKey, error ? directory : absolute.lexically_normal().string());
}
