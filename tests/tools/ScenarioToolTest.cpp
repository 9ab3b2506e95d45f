#include "CommandLine.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

ToolRun RunTool(std::vector<std::string> args)
{
    CTempDir dir;
    const std::string outPath = dir.Path() + "/out";
    const std::string errPath = dir.Path() + "/err";
    std::FILE* out = std::fopen(outPath.c_str(), "w");
    std::FILE* err = std::fopen(errPath.c_str(), "w");
    args.insert(args.begin(), "scenario-tool");
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    const int status = RunScenarioTool(static_cast<int>(argv.size()), argv.data(), out, err);
    std::fclose(out);
    std::fclose(err);
    return {status, ReadWholeFile(outPath), ReadWholeFile(errPath)};
}

TEST(ScenarioTool, HelpAndWrongCalls)
{
    const ToolRun help = RunTool({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("tokens FILE"), std::string::npos);

    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{}, "no command given"},
        {{"frobnicate"}, "unknown command frobnicate"},
        {{"--bogus", "tokens", "x"}, "unknown option --bogus"},
        {{"tokens"}, "usage: scenario-tool tokens FILE"},
        {{"tokens", "a", "b"}, "usage: scenario-tool tokens FILE"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

TEST(ScenarioTool, TokensPrintsLineTypeAndEscapedText)
{
    CTempDir dir;
    const std::string path = dir.Write("in.txt", "a = \"x\\y\ty\r\nz\xE9\"\r\nb\r\n");
    const ToolRun run = RunTool({"tokens", path});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "1\t560\ta\n1\t1\t=\n1\t560\tx\\\\y\\ty\\nz\\xE9\n3\t560\tb\n3\t564\t\n");
}

TEST(ScenarioTool, TokensOnAMissingFileShowsTheBoxAndFails)
{
    CRecordingPlatform platform;
    const ToolRun run = RunTool({"tokens", "/nonexistent/file.scn"});
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(platform.Texts().size(), 1u);
    EXPECT_NE(platform.Texts()[0].find("Couldn't open file:/nonexistent/file.scn"), std::string::npos);
    EXPECT_TRUE(run.out.empty());
}

} // namespace
