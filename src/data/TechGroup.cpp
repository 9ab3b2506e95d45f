/*
 * Converts between technology groups and their words by position, so both word lists must keep the
 * order of TechGroup.
 */
#include "data/TechGroup.h"

#include "base/AsciiCase.h"

const char* const TechGroupWordTable[kTechGroupCount] = {"latin", "orthodox", "muslim", "china", "exotic"};

int TechGroupFromWord(const char* word)
{
    // Null is answered here, before it can reach the comparison.
    if (word == nullptr)
        return -1;
    for (int group = 0; group < kTechGroupCount; ++group) {
        if (AsciiEqualNoCase(TechGroupWordTable[group], word))
            return group;
    }
    return -1;
}

const char* TechGroupName(int group)
{
    static const char* const names[kTechGroupCount] = {"Latin", "Orthodox", "Muslim", "China", "Exotic"};
    return group >= 0 && group < kTechGroupCount ? names[group] : "Unknown";
}
