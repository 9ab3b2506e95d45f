#pragma once

#include <string>
#include <vector>

class CSettings;

// Where the editor finds the game's data: the directory --data names; else
// the current directory when it holds the data (the game's own habit); else
// the one the editor last started with, kept in the settings under
// "data/directory", when it still holds the data. Empty when none of these
// does: a start from the desktop menu, whose user is then asked.
std::string ChooseDataDirectory(const std::string& given, const CSettings& settings);

// Keeps the directory the editor started with, as an absolute path.
void RememberDataDirectory(CSettings& settings, const std::string& directory);

// The tables the start-up cannot do without that the directory lacks, as
// data names ("config\\text.csv"), in the order they are read.
std::vector<std::string> MissingGameData(const std::string& directory);

// Whether the directory holds every table the start-up cannot do without.
bool HoldsGameData(const std::string& directory);

inline constexpr const char* kDataDirectoryKey = "data/directory";
