#pragma once

#include <cstdio>
#include <string>

class CGame;

// An output path the user typed is relative to where the tool runs, not to
// the data directory.
std::string AbsoluteUserPath(const std::string& path);

// A file name of this process in the temporary folder ("scenario-tool-PID-NAME").
std::string TemporaryPath(const std::string& name);

// Saves the scenario as Save writes a file, then copies those bytes out.
bool SaveToStream(CGame& game, std::FILE* out);
