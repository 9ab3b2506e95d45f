/*
 * Checks the mapping from tech group words to groups and from groups to display names. Words match
 * in full without regard to case, and anything else, null included, gives -1.
 */
#include "data/TechGroup.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(TechGroup, WordsNameTheirGroups)
{
    struct CCase {
        const char* word;
        int group;
    };
    const std::vector<CCase> cases = {
        {"latin", TECH_LATIN}, {"Latin", TECH_LATIN},  {"ORTHODOX", TECH_ORTHODOX}, {"muslim", TECH_MUSLIM},
        {"China", TECH_CHINA}, {"exotic", TECH_EXOTIC}, {"celtic", -1},             {"", -1},
        {"latins", -1},
    };
    for (const CCase& test : cases)
        EXPECT_EQ(TechGroupFromWord(test.word), test.group) << test.word;
    EXPECT_EQ(TechGroupFromWord(nullptr), -1);
}

TEST(TechGroup, NamesForTheListAndUnknownBeyondIt)
{
    const std::vector<std::string> expected = {"Unknown", "Latin", "Orthodox", "Muslim", "China", "Exotic", "Unknown"};
    std::vector<std::string> names;
    // Runs one step past each end of the list, so the first and last names must both be "Unknown".
    for (int group = -1; group <= kTechGroupCount; ++group)
        names.push_back(TechGroupName(group));
    EXPECT_EQ(names, expected);
}

} // namespace
