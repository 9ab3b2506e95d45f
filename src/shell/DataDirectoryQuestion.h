#pragma once

#include "base/Result.h"

#include <functional>
#include <optional>
#include <string>

// Writes the sample world into a directory (what make-sample-data writes).
// The writer lives above the shell, so the editor passes it in.
using SampleWorldWriter = std::function<CResult(const std::string& directory)>;

// The question of an editor that found no data directory: choose a folder
// that holds the game's data, make the sample world in sampleFolder, or
// quit. A folder that is no data directory is refused with a box that names
// the tables it lacks, and a sample world that cannot be written with a box
// that says why; both ask again. Answers the data directory, nothing when
// the user quits.
std::optional<std::string> AskForDataDirectory(const std::string& sampleFolder, const SampleWorldWriter& writeSample);

// Where the editor makes the sample world: "sample-data" in the user's data
// folder; empty when the user has none.
std::string SampleWorldFolder();

// The choices of the question, in the order the box shows them.
enum class DataDirectoryAnswer { ChooseFolder, MakeSampleWorld, Quit };
