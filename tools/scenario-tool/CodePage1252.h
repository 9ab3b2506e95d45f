#pragma once

#include <optional>
#include <string>
#include <string_view>

// Scenario text is in the Windows-1252 code page; JSON is UTF-8. The five
// bytes the code page leaves undefined pass as the control characters of the
// same value, so that every byte comes back.
std::string Utf8FromCodePage1252(std::string_view text);

// Empty when the text is no UTF-8, or holds a character the code page lacks.
std::optional<std::string> CodePage1252FromUtf8(std::string_view text);
