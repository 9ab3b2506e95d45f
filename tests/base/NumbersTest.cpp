/*
 * Checks the conversions between text and numbers, and the narrowing of doubles to float and int.
 * Small tables pin down prefixes, signs and limits; the larger tests add thousands of generated
 * values and compare each result with strtod, printf or the full conversion. The generators have
 * fixed seeds, so a failing value turns up again on the next run. The comparisons with the C
 * library need the "C" locale, since strtod and printf follow the decimal point of the locale in
 * force.
 */
#include "base/Numbers.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(Numbers, AtoiParsesAPrefixAndSaturates)
{
    struct Case {
        const char* text;
        int value;
    };
    // Reading stops at the first character that cannot continue a whole number: "1.9" gives 1 and
    // "0x1F" gives the 0 before the x. A text without digits gives 0, and one step past either int
    // limit already gives the limit itself.
    const Case cases[] = {
        {"12abc", 12},        {"  -7", -7},       {"+5", 5},
        {"", 0},              {"-", 0},           {"abc", 0},
        {"2147483647", INT_MAX},   {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},  {"-2147483649", INT_MIN},
        {"99999999999999999999999", INT_MAX}, {"-99999999999999999999999", INT_MIN},
        {"1.9", 1},           {"\t\n 42 ", 42},   {"0x1F", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaturatingAtoi(c.text), c.value) << '"' << c.text << '"';
}

TEST(Numbers, AtofParsesTheLongestDecimalPrefix)
{
    struct Case {
        const char* text;
        double value;
    };
    // A second sign or a second point ends the number: "--1" has no digit after its first sign and
    // gives 0, "1.2.3" gives 1.2. An exponent too small for a double gives 0 as well.
    const Case cases[] = {
        {"1.5", 1.5},   {"-2.25x", -2.25}, {".5", 0.5},  {"1e3", 1000.0},
        {"  +3", 3.0},  {"abc", 0.0},      {"-", 0.0},   {"", 0.0},
        {"1.2.3", 1.2}, {"--1", 0.0},      {"1e-999", 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(LocaleFreeAtof(c.text), c.value) << '"' << c.text << '"';
    // Too large a text becomes infinity here; it is not held at the largest finite value as
    // SaturatingToFloat holds 1e300.
    EXPECT_TRUE(std::isinf(LocaleFreeAtof("1e999")));
}

TEST(Numbers, AtofRoundsDecimalsExactlyAsStrtodDoes)
{
    // The test process runs in the "C" locale, so strtod is the reference;
    // the values must be the same double, not merely close. Around the
    // 15-digit limit of the short way and beyond it, with and without
    // leading zeros, signs and trailing text.
    std::vector<std::string> texts = {"0.1", "-0.0", "0.3", "2.675", "123456789012345", "1234567890123456",
                                      "9007199254740993", "0.000000000000001", "00000000000000012.5",
                                      "999999999999999.9", "1.", "-.75", "7.10x", "0.1e1"};
    std::mt19937 random(11);
    for (int i = 0; i < 20000; ++i) {
        // At most 8 and 7 digits are joined, so generated texts have 1 to 15 digits; the longer
        // ones, such as 1234567890123456, come from the list above.
        std::string digits = std::to_string(random() % 100000000u) + std::to_string(random() % 10000000u);
        digits.resize(1 + random() % digits.size());
        // The point may fall before the first digit or after the last, which gives texts such as
        // ".25" and "25." too.
        const std::size_t point = random() % (digits.size() + 1);
        texts.push_back((random() % 2 ? "-" : "") + digits.substr(0, point) + "." + digits.substr(point));
    }
    for (const std::string& text : texts) {
        const double expected = std::strtod(text.c_str(), nullptr);
        const double value = LocaleFreeAtof(text.c_str());
        // Comparing the bytes tells -0.0 from 0.0, which == would call equal.
        EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << '"' << text << "\" " << value;
    }
}

// The short texts read inline and the texts just past them must read as the
// full conversions read them, bit for bit.
TEST(Numbers, ShortNumbersReadAsTheFullConversionsReadThem)
{
    // Several entries come in pairs around a limit: nine and ten digits, and 4294967295 and
    // 4294967296 on the two sides of 32 unsigned bits. 2147483648 is one more than the largest
    // int, and -2147483648 is the smallest int exactly.
    std::vector<std::string> texts = {"",          "0",          "7",           "123456789",  "1234567890",
                                      "4294967295", "4294967296", "2147483648",  "0.000",      "0.1",
                                      "150.25",     ".5",         "5.",          ".",          "12345.6789",
                                      "1234.567890", "0.123456789", "1.2.3",     "-1.5",       " 1",
                                      "1e3",        "1.5x",       "000000000.1", "0000000001", "-0.000",
                                      "-0",         "-",          "--1",         "-.5",        "-123456789",
                                      "-1234567890", "+5",        "-2147483648", "- 1",        "-1.2.3"};
    std::mt19937 random(5);
    for (int i = 0; i < 20000; ++i) {
        // Up to 6 and 5 digits are joined, so the lengths run from 1 to 11 and whole numbers occur
        // on both sides of the int limit.
        std::string digits = std::to_string(random() % 1000000u) + std::to_string(random() % 100000u);
        digits.resize(1 + random() % digits.size());
        const std::size_t point = random() % (digits.size() + 1);
        texts.push_back(digits);
        texts.push_back(digits.substr(0, point) + "." + digits.substr(point));
        // back() is the text with the point added just before, so the negated text has the point
        // too.
        texts.push_back("-" + texts.back());
    }
    for (const std::string& text : texts) {
        // The reference goes the long way, text to double and then to float, so TextToFloat must
        // give the same rounding as those two steps.
        const float expected = SaturatingToFloat(LocaleFreeAtof(text.c_str()));
        const float value = TextToFloat(text.c_str());
        EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << '"' << text << "\" " << value;
        EXPECT_EQ(SaturatingAtoi(text.c_str()), SaturatingAtoiOfAnyText(text.c_str())) << '"' << text << '"';
    }
}

TEST(Numbers, NarrowingSaturates)
{
    EXPECT_EQ(SaturatingToFloat(1e300), FLT_MAX);
    EXPECT_EQ(SaturatingToFloat(-1e300), -FLT_MAX);
    // NaN has no nearest value to hold it at, so both narrowings turn it into 0.
    EXPECT_EQ(SaturatingToFloat(NAN), 0.0f);
    EXPECT_EQ(SaturatingToFloat(0.5), 0.5f);
    EXPECT_EQ(SaturatingToInt(1e20), INT_MAX);
    EXPECT_EQ(SaturatingToInt(-1e20), INT_MIN);
    EXPECT_EQ(SaturatingToInt(NAN), 0);
    // The fraction is cut off towards zero; rounding down would give -4.
    EXPECT_EQ(SaturatingToInt(-3.9), -3);
}

TEST(Numbers, FixedThreeMatchesPrintfInTheCLocale)
{
    // The test process runs in the "C" locale, so printf is the reference.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> spread(-1e6, 1e6);
    // 0.0005 and 123.4565 look like exact halves of a thousandth but have no exact double, so the
    // rounding must follow the stored value and not the written one. -0.0 must keep its sign in
    // the text.
    std::vector<double> values = {0.0, -0.0, 1.5, -1.25, 2.0 / 3.0, 0.0005, 1e6, 123.4565};
    for (int i = 0; i < 2000; ++i)
        values.push_back(spread(random));
    for (double value : values) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.3f", value);
        EXPECT_EQ(FormatFixed3(value), expected) << value;
    }
}

TEST(Numbers, FixedThreeOfFloatsMatchesPrintf)
{
    // Saved values are floats, whose thousandths are found exactly: these
    // include ties (1.0625 is 1062.5 thousandths), negatives that round to
    // zero, the largest floats, and every kind of bit pattern.
    std::vector<float> values = {1.0625f, -1.0625f, 0.0625f, 2.0625f, -0.0001f, -0.0f, 0.0005f, 1.0005f,
                                 FLT_MAX, -FLT_MAX, FLT_MIN, FLT_TRUE_MIN, 8388607.5f, 1e10f, -2.5e-4f};
    std::mt19937 random(11);
    for (int i = 0; i < 20000; ++i) {
        // Any 32 bits can come up, infinities and NaNs among them, and those must be spelled as
        // printf spells them.
        const std::uint32_t bits = random();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        values.push_back(value);
        // Sixteenths from -62500 to 62500 are exact in a float. An odd count of them is a tie, as
        // 1/16 is 62.5 thousandths.
        values.push_back(static_cast<float>(static_cast<int>(bits % 2000001) - 1000000) / 16.0f);
        // Here the product lies on or just beside a whole thousandth, between -1000 and 1000.
        values.push_back(static_cast<float>(static_cast<int>(bits % 2000001) - 1000000) * 0.001f);
    }
    for (float value : values) {
        // The longest finite text is that of -FLT_MAX: a sign, 39 digits, the point and three
        // decimals, 44 characters in all.
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.3f", static_cast<double>(value));
        EXPECT_EQ(FormatFixed3(static_cast<double>(value)), expected) << value;
    }
}

} // namespace
