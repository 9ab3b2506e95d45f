#pragma once

// The religions of countries and provinces. Values index every per-religion
// table (tolerances, the religion database).
enum Religion : int {
    RELIGION_PROTESTANT = 0,
    RELIGION_REFORMED = 1,
    RELIGION_CREFCATHOLIC = 2, // counter-reformed catholic
    RELIGION_CATHOLIC = 3,
    RELIGION_ORTHODOX = 4,
    RELIGION_SUNNI = 5,
    RELIGION_SHIITE = 6,
    RELIGION_PAGAN = 7,
    RELIGION_CONFUCIAN = 8,
    RELIGION_BUDDHIST = 9,
    RELIGION_HINDU = 10,
};

inline constexpr int kReligionCount = 11;

inline bool IsReligion(int value)
{
    return value >= 0 && value < kReligionCount;
}

// The text keys of the names, indexed by value.
extern const char* const ReligionTextKeyTable[kReligionCount];

// The translated name of a religion; any value outside 0..10 gets the name of
// PAGAN.
const char* ReligionName(int religion);

// The keyword that names a religion in scenario files (protestant ...
// hinduism); 0 outside 0..10.
int ReligionKeyword(int religion);

// The religion a keyword names; -1 for any other keyword, muslim included
// (no religion value answers to it).
int ReligionFromKeyword(int keywordId);

// Counter-reformed catholics count as catholics here; everything else differs
// unless equal.
bool IsDifferentReligion(int a, int b);
