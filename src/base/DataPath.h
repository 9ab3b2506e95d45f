#pragma once

#include <string>
#include <string_view>

// Names in the program and in the game's data use backslashes and the
// case-insensitive file names of the platform the game was made for
// ("config\text.csv", "Scenarios\Scenario Template", include names). Every such
// name is turned into a real path here and nowhere else: separators become
// slashes and each component is matched against the directory's entries
// without regard to ASCII case, relative to the data directory.

// The data directory ("." until set).
const std::string& DataDirectory();
void SetDataDirectory(std::string directory);

// The real path of a data name under the data directory. Components that exist
// with another case take the existing spelling (an exact match wins); from the
// first component that does not exist on, the rest is kept as written, so a
// file about to be created resolves too. A name that is already an absolute
// native path is returned unchanged.
std::string ResolveDataPath(std::string_view name);

// The same resolution under another base directory.
std::string ResolvePathUnder(const std::string& base, std::string_view name);
