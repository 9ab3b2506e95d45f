#include "base/NameIndex.h"

#include <gtest/gtest.h>

namespace {

TEST(NameIndex, FindsTheFirstPositionOfANameWithoutRegardToCase)
{
    // Two names differ only in case (the first keeps its place), others
    // only in length or by a byte that folds to no letter.
    const char* const names[] = {"Zebra", "apple", "_under", "Mango", "APPLE", "m", "", "zebra2"};
    const CNameIndex index(names);
    struct Case {
        const char* name;
        int position;
    };
    const Case cases[] = {
        {"zebra", 0}, {"ZEBRA", 0}, {"Apple", 1}, {"apple", 1}, {"_UNDER", 2}, {"mango", 3},
        {"M", 5},     {"", 6},      {"Zebra2", 7}, {"zebr", -1}, {"mangos", -1}, {"banana", -1},
        {"~", -1},    {"\xE9", -1}, {nullptr, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(index.Find(c.name), c.position) << (c.name != nullptr ? c.name : "(null)");
}

} // namespace
