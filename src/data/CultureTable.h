#pragma once

// The built-in cultures: the word that names each in scenario files and the
// key of its translated name ("CULTURE_" and the word in capitals). Index 0 is
// "none".

struct CCultureEntry {
    const char* word;
    const char* textKey;
};

inline constexpr int kCultureCount = 109;

extern const CCultureEntry CultureTable[kCultureCount];

inline bool IsCultureIndex(int index)
{
    return index >= 0 && index < kCultureCount;
}

// The index of a word, without regard to ASCII case; 0 when unknown.
int CultureIndex(const char* word);

// The word of an index; "none" for an index outside the table.
const char* CultureWord(int index);

// The translated name of an index (that of "none" outside the table).
const char* CultureName(int index);
