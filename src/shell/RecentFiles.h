#pragma once

#include <string>
#include <vector>

class CSettings;

// The scenarios opened or saved last, newest first, at most eight, kept in
// the settings under "recent/files" so that File > Recent offers them at the
// next start too.
class CRecentFiles {
public:
    static constexpr std::size_t kCapacity = 8;
    static constexpr const char* kKey = "recent/files";

    explicit CRecentFiles(CSettings& store);

    // Puts the file first (once: the same file named another way is moved).
    void Add(const std::string& path);
    void Remove(const std::string& path);
    const std::vector<std::string>& Files() const { return files; }

private:
    void Keep();

    CSettings& settings;
    std::vector<std::string> files;
};
