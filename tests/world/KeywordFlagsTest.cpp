/*
 * Checks the two records of yes/no flags, discoveries and establishments, which read keywords in
 * any order but write every flag in one fixed order. Each block is read from text by
 * ReadScriptBlock, then examined through the flags array or through the printed tree. Keys that a
 * record does not know are reported to the recording platform, and the fields after them still
 * count.
 */
#include "world/KeywordFlags.h"

#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "support/PrintValue.h"
#include "support/ScriptText.h"
#include "world/Discoveries.h"
#include "world/Establishments.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Errors = std::vector<std::string>;

TEST(KeywordFlagsTest, DiscoveriesAreAllWrittenInTheirOrder)
{
    CDiscoveries discoveries;
    // A record that has read nothing still writes all its flags as no; none is left out for having
    // its default value.
    EXPECT_EQ(PrintField(KW_discoveries, discoveries.ToTree(), 1),
              "discoveries = { \r\n"
              "        america = no \r\n"
              "        asia = no \r\n"
              "        quebec = no \r\n"
              "        greatlake = no \r\n"
              "        capehorn = no \r\n"
              "        goodhope = no \r\n"
              "        hudsonbay = no \r\n"
              "        alaska = no \r\n"
              "        panama = no \r\n"
              "        inlandchina = no \r\n"
              "        amazones = no \r\n"
              "        northam = no \r\n"
              "        india = no \r\n"
              "        kamtchatska = no \r\n"
              "        california = no \r\n"
              "        pacific = no \r\n"
              "        australia = no \r\n"
              "        } ");

    CRecordingPlatform platform;
    // The later america = no overrides the earlier yes, and india = maybe leaves the flag at no
    // without any message.
    ASSERT_EQ(ReadScriptBlock(discoveries, "discoveries = { australia = yes asia = yes india = maybe america = yes "
                                           "america = no }"),
              0);
    EXPECT_TRUE(platform.Texts().empty());
    // An index means the same entry in flags and in kKeywords, so walking both gives the set
    // keywords in table order: asia comes before australia although the text names australia
    // first.
    std::vector<int> set;
    for (int i = 0; i < CDiscoveries::kCount; ++i) {
        if (discoveries.flags[i])
            set.push_back(CDiscoveries::kKeywords[i]);
    }
    EXPECT_EQ(set, (std::vector<int>{KW_asia, KW_australia}));
}

TEST(KeywordFlagsTest, EstablishmentsAreAllWrittenInTheirOrder)
{
    CEstablishments establishments;
    // The text gives tpjapan before colonyafrica to show that the written order does not follow
    // the file.
    ASSERT_EQ(ReadScriptBlock(establishments, "establishments = { tpjapan = yes colonyafrica = yes }"), 0);
    EXPECT_EQ(PrintField(KW_establishments, establishments.ToTree(), 1),
              "establishments = { \r\n"
              "        colonyamerica = no \r\n"
              "        colonyafrica = yes \r\n"
              "        colonysiberia = no \r\n"
              "        colonyoceania = no \r\n"
              "        tpindia = no \r\n"
              "        tpchina = no \r\n"
              "        tpjapan = yes \r\n"
              "        } ");
}

TEST(KeywordFlagsTest, UnknownKeysAreReportedAndReadingGoesOn)
{
    // One recorder serves both reads, so the expected errors list those of the discoveries first
    // and then that of the establishments.
    CRecordingPlatform platform;
    CDiscoveries discoveries;
    CEstablishments establishments;
    bool atEnd = false;
    // A keyword of the other record is as unknown as any other key.
    EXPECT_EQ(ReadScriptBlock(discoveries, "discoveries = { tpindia = yes atlantis = { a = yes } pacific = yes }",
                              &atEnd),
              0);
    EXPECT_TRUE(atEnd);
    EXPECT_EQ(ReadScriptBlock(establishments, "establishments = { america = yes tpindia = yes }", &atEnd), 0);
    EXPECT_TRUE(atEnd);
    // The refused atlantis block yields a single message quoting its opening; the a = yes inside
    // it is passed over, not reported as a field of its own.
    EXPECT_EQ(ReportedErrors(platform), (Errors{"ERROR : (Discoveries : Unexpected field) 'tpindia = yes'",
                                                "ERROR : (Discoveries : Unexpected field) 'atlantis = {'",
                                                "ERROR : (Establishments : Unexpected field) 'america = yes'"}));
    // The index is the position in the written list counted from 0, so reordering the keywords
    // changes it. These flags come after the refused fields and show that reading went on.
    EXPECT_TRUE(discoveries.flags[15]); // pacific
    EXPECT_TRUE(establishments.flags[4]); // tpindia
}

} // namespace
