#include "data/Religion.h"

#include "data/TextDatabase.h"

const char* const ReligionTextKeyTable[kReligionCount] = {
    "PROTESTANT", "REFORMED", "CREFCATHOLIC", "CATHOLIC", "ORTHODOX", "SUNNI",
    "SHIITE",     "PAGAN",    "KONFUCIAN",    "BUDDHIST", "HINDU",
};

const char* ReligionName(int religion)
{
    return Translate(ReligionTextKeyTable[IsReligion(religion) ? religion : RELIGION_PAGAN]);
}

bool IsDifferentReligion(int a, int b)
{
    if (a == b)
        return false;
    const auto catholic = [](int r) { return r == RELIGION_CATHOLIC || r == RELIGION_CREFCATHOLIC; };
    return !(catholic(a) && catholic(b));
}
