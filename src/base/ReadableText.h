#pragma once

#include <cstddef>
#include <string>

// A text from a file as a person can read it in a box or a list: bytes that
// are no text in the program's single-byte code page (control bytes, DEL and
// the five that Windows-1252 leaves undefined) are shown as \xNN, tabs and
// line breaks as \t, \r and \n, and a text longer than `limit` characters so
// shown is cut there with "..." after it. Everything else stays as it is.
inline constexpr std::size_t kReadableTextLimit = 200;

std::string ReadableText(const std::string& text, std::size_t limit = kReadableTextLimit);
