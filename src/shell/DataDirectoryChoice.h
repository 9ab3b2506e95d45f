#pragma once

#include <string>

class CSettings;

// Where the editor finds the game's data when --data names no directory: the
// current directory when it holds the data (the game's own habit), else the
// one the editor last started with, kept in the settings under
// "data/directory", when it still holds the data; else the current directory,
// whose missing files the start-up then reports.
std::string ChooseDataDirectory(const std::string& given, const CSettings& settings);

// Keeps the directory the editor started with, as an absolute path.
void RememberDataDirectory(CSettings& settings, const std::string& directory);

// Whether the directory holds the game's text table, the first file read.
bool HoldsGameData(const std::string& directory);

inline constexpr const char* kDataDirectoryKey = "data/directory";
