/*
 * Reads technology, policy and culture blocks from script text, then checks the stored values, the
 * reported messages and the text printed from the record's tree. The tests share no records: each
 * makes its own recording platform before reading, so that the messages land there.
 * ReadScriptBlock answers 0 for a block read to its end, even if fields in it were refused.
 * Several tests read a second block into the same record, which changes only the fields that block
 * names.
 */
#include "world/Technology.h"

#include "data/CultureTable.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "support/PrintValue.h"
#include "support/ScriptText.h"
#include "world/CountryCultures.h"
#include "world/DomesticPolicy.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Errors = std::vector<std::string>;

template <class Record>
std::string Written(const Record& record)
{
    CValueRef tree(record.ToTree());
    return CompactPrint(*tree);
}

TEST(TechnologyTest, ReadsLevelsAndGroupAndWritesThemInTheFileLayout)
{
    CRecordingPlatform platform;
    CTechnology technology;
    // An assertion that ends the test on failure, since the checks below mean nothing after a
    // broken read.
    ASSERT_EQ(ReadScriptBlock(technology, "technology = { land = { level = 75 value = 3 date = { year = 1500 } } "
                                          "stability = { level = 5 } trade = { level = 2 } group = china }"),
              0);
    EXPECT_EQ(technology.land.GetLevel(), 75); // the pages' ranges are not the reader's
    // Only land is given a date, and in the printed text only land has one, with january and 0 for
    // the parts not read. The others are written with level and value alone.
    EXPECT_EQ(technology.land.date.year, 1500);
    // Stability is held to -3 to 3: the 5 in the text becomes 3, and the -7 read further down
    // becomes -3. Land's 75 is kept as it stands.
    EXPECT_EQ(technology.stability.GetLevel(), 3);
    EXPECT_TRUE(platform.Texts().empty());
    // As a country block holds it: land, naval, stability, trade, infra, group.
    EXPECT_EQ(PrintField(KW_technology, technology.ToTree(), 1),
              "technology = { \r\n"
              "        land = { level = 75 value = 3 date = { year = 1500 month = january day = 0 } } \r\n"
              "        naval = { level = 0 value = 0 } \r\n"
              "        stability = { level = 3 value = 0 } \r\n"
              "        trade = { level = 2 value = 0 } \r\n"
              "        infra = { level = 0 value = 0 } \r\n"
              "        group = china \r\n"
              "        } ");

    // A block with only a group keeps every level.
    ASSERT_EQ(ReadScriptBlock(technology, "technology = { group = latin stability = { level = -7 } }"), 0);
    EXPECT_EQ(technology.land.GetLevel(), 75);
    EXPECT_EQ(technology.group, TECH_LATIN);
    EXPECT_EQ(technology.stability.GetLevel(), -3);
}

TEST(TechnologyTest, RefusedFieldsAreReportedAndReadingGoesOn)
{
    struct Case {
        const char* field;
        Errors errors;
    };
    // The message tells the depth: an unknown key directly in the technology block is reported as
    // TechBase, one inside a part such as land as Technology. In the last row a word for level and
    // a block for value are passed over silently.
    const Case cases[] = {
        {"group = klingon", {"ERROR : (Illegal tech group) 'group = klingon'"}},
        {"land = 5", {"ERROR : (No left curly) 'land = 5'"}},
        {"army = { level = 4 }", {"ERROR : (TechBase : Unexpected field) 'army = {'"}},
        {"land = { progress = 4 level = 1 }", {"ERROR : (Technology : Unexpected field) 'progress = 4'"}},
        {"land = { date = 1400 }", {"ERROR : (No Left curly) 'date = 1400'"}},
        {"land = { level = high value = { } }", {}},
    };
    for (const Case& c : cases) {
        // Platform and record are new for each row, so neither messages nor levels carry over.
        CRecordingPlatform platform;
        CTechnology technology;
        bool atEnd = false;
        // The naval part follows the tested field, and its level of 9 is read only if a refused
        // value, with any block it opens, was skipped exactly.
        const std::string text = std::string("technology = { ") + c.field + " naval = { level = 9 } }";
        EXPECT_EQ(ReadScriptBlock(technology, text, &atEnd), 0) << c.field;
        // The return value alone would not show text left behind, so the reader must also stand at
        // the end.
        EXPECT_TRUE(atEnd) << c.field;
        EXPECT_EQ(ReportedErrors(platform), c.errors) << c.field;
        EXPECT_EQ(technology.naval.GetLevel(), 9) << c.field;
    }
}

TEST(DomesticPolicyTest, SlidersAreHeldToTheirRange)
{
    CRecordingPlatform platform;
    CDomesticPolicy policy;
    // Sliders run from 0 to 10: 12 is stored as 10, -2 as 0, and abc reads as 0. None of these is
    // reported.
    ASSERT_EQ(ReadScriptBlock(policy, "policy = { aristocracy = 12 serfdom = -2 land = abc quality = 7 "
                                      "date = { year = 1419 } centralization = 4 }"),
              0);
    EXPECT_EQ(policy.Slider(CDomesticPolicy::SLIDER_ARISTOCRACY), 10);
    EXPECT_EQ(policy.Slider(CDomesticPolicy::SLIDER_SERFDOM), 0);
    EXPECT_EQ(policy.Slider(CDomesticPolicy::SLIDER_LAND), 0);
    EXPECT_EQ(policy.date.year, 1419);
    EXPECT_TRUE(platform.Texts().empty());
    // All eight sliders are written in a fixed order, including those at 0 that the text never
    // named.
    EXPECT_EQ(PrintField(KW_policy, policy.ToTree(), 1),
              "policy = { \r\n"
              "        aristocracy = 10 \r\n"
              "        centralization = 4 \r\n"
              "        innovative = 0 \r\n"
              "        mercantilism = 0 \r\n"
              "        offensive = 0 \r\n"
              "        land = 0 \r\n"
              "        quality = 7 \r\n"
              "        serfdom = 0 \r\n"
              "        date = { year = 1419 month = january day = 0 } \r\n"
              "        } ");

    ASSERT_EQ(ReadScriptBlock(policy, "policy = { tax = 3 offensive = 6 }"), 0);
    EXPECT_EQ(ReportedErrors(platform), (Errors{"ERROR : (unknown lhs in policy) 'tax = 3'"}));
    EXPECT_EQ(policy.Slider(CDomesticPolicy::SLIDER_OFFENSIVE), 6);

    // Setting a slider from code is held to the same range as reading it: 11 becomes 10.
    policy.SetSlider(CDomesticPolicy::SLIDER_INNOVATIVE, 11);
    EXPECT_EQ(policy.Slider(CDomesticPolicy::SLIDER_INNOVATIVE), 10);
    policy.SetSlider(8, 5); // no ninth slider: nothing changes, nothing breaks
    EXPECT_EQ(policy.Slider(8), 0);
}

TEST(CountryCulturesTest, CulturesAreFoundByWordAndWrittenQuoted)
{
    CRecordingPlatform platform;
    CCountryCultures cultures;
    // "dutch" is also a keyword; quoted and in any case it names the same culture.
    ASSERT_EQ(ReadScriptBlock(cultures, "culture = { type = dutch type = \"DUTCH\" type = klingon "
                                        "name = \"x\" type = \"basque\" }"),
              0);
    EXPECT_EQ(ReportedErrors(platform), (Errors{"ERROR : (unknown lhs in culture) 'name = x'"}));
    const int dutch = CultureIndex("dutch");
    // Index 0 is what an unknown word gives. If dutch were 0 too, the comparisons below could not
    // tell the two apart.
    ASSERT_NE(dutch, 0);
    std::vector<int> read;
    for (int index : cultures.indexes)
        read.push_back(index);
    // Every type line adds an entry in file order, repeats included. The unknown klingon is kept
    // as 0 and later written as "none", while the refused name line adds nothing.
    EXPECT_EQ(read, (std::vector<int>{dutch, dutch, 0, CultureIndex("basque")}));
    EXPECT_EQ(PrintField(KW_culture, cultures.ToTree(), 1),
              "culture = { \r\n"
              "        type = \"dutch\" \r\n"
              "        type = \"dutch\" \r\n"
              "        type = \"none\" \r\n"
              "        type = \"basque\" \r\n"
              "        } ");

    // Valid indexes end at kCultureCount - 1, so this one is just past the end and is refused
    // without changing the list.
    EXPECT_FALSE(cultures.Add(kCultureCount));
    EXPECT_FALSE(cultures.Add(-1));
    // Removes a single entry, not all equal ones: four entries become three, and the second dutch
    // is still found.
    EXPECT_TRUE(cultures.Remove(dutch));
    EXPECT_EQ(cultures.Count(), 3);
    EXPECT_TRUE(cultures.Contains(dutch));
}

} // namespace
