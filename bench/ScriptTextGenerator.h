#pragma once

#include <cstddef>
#include <string>

// A deterministic script text shaped like a large scenario (nested blocks,
// keywords, tags, numbers, quoted strings, comments, CR LF line ends) of about
// the requested size.
std::string GenerateScriptText(std::size_t approximateBytes);

// Province blocks as a saved scenario holds them: every province id 1 to
// 1614 with a city (dates, fortress, improvements) and nested blocks,
// repeated until the text has about approximateBytes bytes.
std::string GenerateProvinceText(std::size_t approximateBytes);
