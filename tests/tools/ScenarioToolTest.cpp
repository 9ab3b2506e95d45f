#include "CommandLine.h"

#include "base/DataPath.h"
#include "data/CountryDatabase.h"
#include "document/Game.h"
#include "shell/Startup.h"
#include "support/TestFiles.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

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

// Runs the built scenario-tool as a process of its own; its exit status, or
// -1 when it could not be run or did not end.
int RunToolProcess(std::vector<std::string> args)
{
    args.insert(args.begin(), TARNOWYN_SCENARIO_TOOL_PATH);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    CTempDir dir;
    const std::string errPath = dir.Path() + "/err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0] << ": " << std::strerror(spawned);
        return -1;
    }
    int wstatus = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (waitpid(pid, &wstatus, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &wstatus, 0);
            ADD_FAILURE() << "scenario-tool was still running after 60 s";
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!WIFEXITED(wstatus))
        ADD_FAILURE() << "scenario-tool ended by a signal: " << ReadWholeFile(errPath);
    return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
}

// File > Open after start-up, in the order the tool's format and check
// commands (and the editor's menu) run it.
void FileOpen(CGame& game, const std::string& path)
{
    LoadCountryDatabase();
    game.Clear();
    game.SetFileName(path);
    game.Open();
}

// Scenario A sets much that B does not: header fields, selectable nations and
// identifiers, every global field, and provinces with looted, control and
// nationalism dates (month and day too), flags, revolt risk and changed
// defaults. B names some of the same provinces with fewer fields.
const char* const kScenarioA =
    "header = {\n"
    "  name = \"Scenario A\" tutorial = yes startyear = 1492 endyear = 1792 free = no gametype = 3\n"
    "  selectable = { ENG FRA SWE }\n"
    "  id = { type = 4712 id = 57 } id = { type = 4713 id = 9 }\n"
    "  ENG = { desc = \"England in A\" picture = \"a.bmp\" countrytactics = \"t\" missiontype = 3 vpcondition = 1 }\n"
    "  FRA = { desc = \"France in A\" missioncountry = \"m\" countrydifficulty = 4 }\n"
    "}\n"
    "globaldata = {\n"
    "  startdate = { year = 1492 month = october day = 12 } enddate = { year = 1792 month = december day = 29 }\n"
    "  emperor = FRA catholic = FRA protestant = SWE orthodox = ENG sunni = FRA shiite = SWE\n"
    "  flags = { 1 2 3 } progress = { 50 60 70 } dutch = yes\n"
    "}\n"
    "province = { id = 5 looted = yes date = { year = 1500 month = march day = 3 }\n"
    "  nationalism = { year = 1520 month = june day = 14 } control = { year = 1530 month = july day = 20 }\n"
    "  winter = yes storm = yes whiteman = yes income = 9 manpower = 7 province_revoltrisk = 3 max = 12 }\n"
    "province = { id = 6 nationalism = { year = 1521 month = august day = 15 } culture = french religion = sunni\n"
    "  control = { year = 1531 month = may day = 5 } mine = 4 goods = 3 terrain = 2 natives = 8 }\n"
    "province = { id = 8 looted = yes date = { year = 1502 month = may day = 9 } }\n"
    "event = \"A event\" history = { 1 2 3 }\n";

const char* const kScenarioB =
    "globaldata = { startdate = { year = 1600 } }\n"
    "province = { id = 5 looted = yes }\n"
    "province = { id = 6 nationalism = { year = 1600 } }\n"
    "province = { id = 8 winter = yes }\n"
    "province = { id = 10 income = 3 }\n"
    "event = \"B event\"\n";

TEST(ScenarioTool, OpeningAnotherScenarioFirstChangesNothingOfWhatIsSaved)
{
    CTempDir dir;
    const std::string data = TARNOWYN_SAMPLE_DATA_DIR;
    const std::string a = dir.Write("a.scn", kScenarioA);
    const std::string b = dir.Write("b.scn", kScenarioB);

    // A fresh process: the tool on B alone.
    const std::string fresh = dir.Path() + "/fresh.scn";
    ASSERT_EQ(RunToolProcess({"format", "--data", data, b, "-o", fresh}), 0);
    const std::string expected = ReadWholeFile(fresh);
    ASSERT_NE(expected.find("B event"), std::string::npos);

    // One process: start-up, File > Open of A, edits as the editor's pages
    // make them (owners, controllers, settlements), File > Open of B, Save.
    CRecordingPlatform platform;
    struct StartedCore {
        explicit StartedCore(const std::string& data)
        {
            SetDataDirectory(data);
            LoadStartupData();
        }
        ~StartedCore()
        {
            ReleaseStartupData();
            SetDataDirectory(".");
        }
    } core(data);
    std::string saved;
    {
        CGame game;
        FileOpen(game, a);
        ASSERT_TRUE(platform.Shown().empty()) << platform.Texts()[0];
        ASSERT_EQ(GetProvince(5)->lootedDate, CDate(1500, 2, 3));
        CCountry& england = *CreateCountry(1);
        CCountry& france = *CreateCountry(2);
        ASSERT_NE(england.AddCity(5), nullptr);
        ASSERT_NE(france.AddTradingPost(8), nullptr);
        GetProvince(5)->SetController(&france);
        GetProvince(6)->SetOwner(&england);
        GetProvince(6)->MarkKnown(2);
        // What A holds now is saved with it (so the comparison below is one
        // that a leak would fail).
        ASSERT_TRUE(game.Save(dir.Path() + "/a-saved.scn"));
        const std::string savedA = ReadWholeFile(dir.Path() + "/a-saved.scn");
        for (const char* heldByA :
             {"name = \"Scenario A\"", "tutorial = yes", "desc = \"England in A\"", "desc = \"France in A\"", "emperor = FRA", "flags = { 1 2 3 }", "dutch = yes", "catholic = FRA",
              "nationalism = { year = 1520 month = june day = 14 }", "date = { year = 1500 month = march day = 3 }",
              "nationalism = { year = 1521 month = august day = 15 }", "control = { year = 1530 month = july day = 20 }",
              "event = \"A event\""})
            EXPECT_NE(savedA.find(heldByA), std::string::npos) << heldByA << " in\n" << savedA;

        FileOpen(game, b);
        EXPECT_TRUE(platform.Shown().empty());
        const std::string out = dir.Path() + "/after-a.scn";
        ASSERT_TRUE(game.Save(out));
        saved = ReadWholeFile(out);
    }
    EXPECT_EQ(saved, expected);
}

} // namespace
