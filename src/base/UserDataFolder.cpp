/*
 * Works the path out from the environment on each call and creates nothing on disk.
 */
#include "base/UserDataFolder.h"

#include <cstdlib>
#include <filesystem>

std::string UserDataFolder()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    // An empty value starts with NUL, so it too falls through to HOME.
    if (dataHome != nullptr && dataHome[0] == '/') {
        base = dataHome;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        return std::string();
    }
    return (base / "tarnowyn-scenario-editor").string();
}
