/*
 * Translates religion values to script keywords and back, finds their display names, and compares
 * two religions. Both tables are indexed by the Religion value, so their entries must keep the
 * order of the enum.
 */
#include "data/Religion.h"

#include "data/TextDatabase.h"
#include "script/KeywordTable.h"

namespace {

const int kReligionKeywords[kReligionCount] = {
    KW_protestant, KW_reformed, KW_counterreform, KW_catholic, KW_orthodox,     KW_sunni,
    KW_shiite,     KW_pagan,    KW_confucianism,  KW_buddhism, KW_hinduism,
};

} // namespace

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
    // Values 2 and 3 therefore count as the same, while 0 and 1 differ.
    const auto catholic = [](int r) { return r == RELIGION_CATHOLIC || r == RELIGION_CREFCATHOLIC; };
    return !(catholic(a) && catholic(b));
}

int ReligionKeyword(int religion)
{
    return IsReligion(religion) ? kReligionKeywords[religion] : 0;
}

int ReligionFromKeyword(int keywordId)
{
    // Searches the same table that ReligionKeyword indexes, so one list serves both directions.
    for (int religion = 0; religion < kReligionCount; ++religion) {
        if (kReligionKeywords[religion] == keywordId)
            return religion;
    }
    return -1;
}
