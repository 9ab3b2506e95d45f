#pragma once

#include <string>
#include <string_view>

// Single-byte (Windows-1252) text as a search compares it: ASCII letters in
// lower case, and each accented letter of the code page as its base letter
// in lower case (0xE9 and 0xC9 become "e", 0xC7 "c"); the ligatures and
// letters without one base spell theirs out (0xDF "ss", 0xC6 "ae", 0x8C
// "oe", 0xDE "th"). Every other byte stays as it is, so names written with
// or without their accents find each other.
std::string FoldCaseAndAccents(std::string_view text);
