#pragma once

#include <cstddef>
#include <string>

// A deterministic script text shaped like a large scenario (nested blocks,
// keywords, tags, numbers, quoted strings, comments, CR LF line ends) of about
// the requested size.
std::string GenerateScriptText(std::size_t approximateBytes);
