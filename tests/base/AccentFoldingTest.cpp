#include "base/AccentFolding.h"

#include <gtest/gtest.h>

namespace {

TEST(AccentFolding, FoldsCaseAndTheCodePagesAccentedLetters)
{
    const struct {
        const char* text;
        const char* folded;
    } cases[] = {
        {"Paris", "paris"},
        {"Orl\xE9" "ans", "orleans"},        // e acute
        {"\xC9TAMPES", "etampes"},           // capital E acute
        {"Fran\xC7" "ois", "francois"},      // capital C cedilla
        {"Stra\xDF" "e", "strasse"},         // sharp s
        {"\xC6" "gean", "aegean"},           // AE ligature
        {"\x8C" "uvre \x9C", "oeuvre oe"},   // OE ligatures of the 0x80 row
        {"\x8A" "ibenik \x9E" "a", "sibenik za"},
        {"\xDE" "ingvellir", "thingvellir"}, // thorn
        {"\xD1" "uble, \xFF", "nuble, y"},
        {"\xC5" "land \xD8" "resund", "aland oresund"},
        {"2\xD7" "3 \xF7 4", "2\xD7" "3 \xF7 4"}, // the signs are no letters
        {"Saint-\xC9tienne (12)", "saint-etienne (12)"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FoldCaseAndAccents(c.text), c.folded) << c.text;
}

} // namespace
