#pragma once

#include <string>

// The editor's folder among the user's data: $XDG_DATA_HOME/tarnowyn-scenario-
// editor, or the same under ~/.local/share; empty when neither variable is
// set. A relative XDG_DATA_HOME is ignored, as the base directory rules say.
std::string UserDataFolder();
