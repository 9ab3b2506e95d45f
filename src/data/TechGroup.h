#pragma once

// The technology groups of countries, with the words that name them in a
// country block's "group" statement and in the country database.
enum TechGroup : int {
    TECH_LATIN = 0,
    TECH_ORTHODOX = 1,
    TECH_MUSLIM = 2,
    TECH_CHINA = 3,
    TECH_EXOTIC = 4,
};

inline constexpr int kTechGroupCount = 5;

// The words, indexed by group.
extern const char* const TechGroupWordTable[kTechGroupCount];

// The group a word names, without regard to ASCII case; -1 for any other word.
int TechGroupFromWord(const char* word);

// The name the technology page lists a group by ("Latin" ... "Exotic"), the
// same in every language; "Unknown" for any other value.
const char* TechGroupName(int group);
