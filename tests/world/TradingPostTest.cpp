/*
 * Reads trading posts from script text and checks their level limits, their saved form and the
 * link between a post and its province. A post that gets a location enters itself in that
 * province, so the fixture resets the provinces around each test. ReadPost returns the post alive,
 * because the link is compared with the post's address. The answer of Read tells a closed block
 * (0) from text that ran out (-1).
 */
#include "world/TradingPost.h"

#include "world/Province.h"
#include "world/ProvinceTable.h"
#include "script/ListValue.h"
#include "support/ScriptText.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Errors = std::vector<std::string>;

class TradingPostTest : public testing::Test {
protected:
    void SetUp() override { ResetAllProvinces(); }
    void TearDown() override { ResetAllProvinces(); }

    // The fields must bring their own closing brace. Leaving it out is how a test makes the text
    // end inside the block.
    std::unique_ptr<CTradingPost> ReadPost(const std::string& fields, int* result = nullptr)
    {
        CScriptText script("tradingpost = { " + fields);
        // The head of the block is taken from the stream first, so that Read starts with the
        // fields.
        script.ReadHead();
        auto post = std::make_unique<CTradingPost>();
        const int answer = post->Read(script.stream);
        if (result != nullptr)
            *result = answer;
        return post;
    }

    static std::string Tree(const CTradingPost& post)
    {
        CValueRef tree(post.ToTree());
        return CompactPrint(*tree);
    }

    // Lives as long as the test, so messages from several readings in one test collect here.
    CRecordingPlatform platform;
};

TEST_F(TradingPostTest, LevelsAboveSixAreSixAndSavedWhole)
{
    struct Case {
        const char* level;
        float stored;
        int saved;
    };
    // The level has an upper limit of 6 but no lower one. The fraction is kept in memory and cut
    // off towards zero when saved: 2.7 is saved as 2 and -1.5 as -1, not -2.
    const Case cases[] = {
        {"9", 6, 6}, {"6", 6, 6}, {"2.7", 2.7f, 2}, {"0.5", 0.5f, 0}, {"-1.5", -1.5f, -1}, {"-3", -3, -3},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<CTradingPost> post = ReadPost(std::string("level = ") + c.level + " }");
        EXPECT_EQ(post->level, c.stored) << c.level;
        EXPECT_EQ(Tree(*post), "{ name = \"\" level = " + std::to_string(c.saved) + " location = 0 }") << c.level;
    }
    EXPECT_EQ(ReadPost("level = high }")->level, 0.0f); // not a number: ignored
    EXPECT_TRUE(platform.Shown().empty());
}

TEST_F(TradingPostTest, EfficiencyGrowsWithTheLevel)
{
    CTradingPost post;
    // The efficiency is 0.4 plus 0.1 per level: level 3 gives 0.7. Level 10 is first held to 6,
    // which gives 1.0.
    EXPECT_FLOAT_EQ(post.Efficiency(), 0.4f);
    post.SetLevel(3);
    EXPECT_FLOAT_EQ(post.Efficiency(), 0.7f);
    post.SetLevel(10);
    EXPECT_FLOAT_EQ(post.Efficiency(), 1.0f);
}

TEST_F(TradingPostTest, ReadsAndSavesItsBlock)
{
    int result = 0;
    const std::unique_ptr<CTradingPost> post =
        ReadPost("name = \"Goa\" level = 3 location = 501 name = 12 location = abc }", &result);
    EXPECT_EQ(result, 0);
    // The second name and location in the block are of the wrong kind. They are ignored without a
    // message and do not clear the good values before them.
    EXPECT_STREQ(post->name, "Goa");
    EXPECT_EQ(post->location, 501);
    EXPECT_EQ(GetProvince(501)->tradingPost, post.get());
    EXPECT_EQ(Tree(*post), "{ name = \"Goa\" level = 3 location = 501 }");
    EXPECT_TRUE(platform.Shown().empty());
}

TEST_F(TradingPostTest, ErrorsAndTheEndOfTheFile)
{
    int result = 0;
    // Each refused field is reported and costs only itself.
    const std::unique_ptr<CTradingPost> post = ReadPost(
        "location = 1700 level = 2 merchants = 3 goods = { a { b } } name = \"Post\" location = 8 }", &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReportedErrors(platform), (Errors{"ERROR : (illegal province id) 'location = 1700'",
                                                "ERROR : (TradingPost : Unexpected field) 'merchants = 3'",
                                                "ERROR : (TradingPost : Unexpected field) 'goods = {'"}));
    EXPECT_EQ(post->location, 8);
    EXPECT_EQ(post->level, 2.0f);
    EXPECT_STREQ(post->name, "Post");
    // The text ends before the closing brace, which answers -1. The same holds when it ends inside
    // an unknown block that is being skipped.
    ReadPost("level = 2", &result);
    EXPECT_EQ(result, -1);
    ReadPost("merchants = { 3", &result);
    EXPECT_EQ(result, -1);
}

TEST_F(TradingPostTest, LocationPointersFollowThePost)
{
    auto post = std::make_unique<CTradingPost>();
    post->SetLocation(510);
    post->SetLocation(511);
    // Moving a post has to clear the link in the old province, or that province would still point
    // to it.
    EXPECT_EQ(GetProvince(510)->tradingPost, nullptr);
    EXPECT_EQ(GetProvince(511)->tradingPost, post.get());
    EXPECT_FALSE(post->IsCity());
    EXPECT_FALSE(post->IsVillage());

    CTradingPost newer;
    newer.SetLocation(511);
    // Province 511 now belongs to the newer post. The older one, on its destruction, may clear the
    // link only if it still points to itself.
    post.reset();
    EXPECT_EQ(GetProvince(511)->tradingPost, &newer);
}

} // namespace
