#pragma once

#include <string>

// Reads a script text through CTokenStream and describes every token as
// "LINE TYPE TEXT" (LINE is the line count plus 1 after the token was read;
// a line feed in TEXT shows as \n, and a text the file quoted is shown
// between quotes), joined by " | ", ending with "LINE 564" for the end of
// the file.
std::string DumpTokens(const std::string& scriptText);
