/*
 * Drives the scenario tool as a user would and compares its exit status, its two output streams
 * and the files it leaves with exact or partial expected text. Nearly every call goes through
 * RunTool, which runs the tool's entry point inside the test process; RunToolProcess starts the
 * built program where a process with no earlier state is needed. Inputs are written to temporary
 * folders or read from the golden folder, and longer tests feed one command's output into the
 * next. Since runs share one process, state such as the data directory, the start-up data and the
 * working directory must be put back, and several tests check that one input leaves no trace in
 * the next.
 */
#include "CommandLine.h"

#include "base/DataPath.h"
#include "base/ProgramVersion.h"
#include "document/Game.h"
#include "shell/Startup.h"
#include "support/TestFiles.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

// POSIX leaves this declaration to the program. RunToolProcess hands it to posix_spawn so that the
// child gets the same environment as the test.
extern char** environ;

namespace {

// What one call of the tool gave: its return value and the full text of the two streams it was
// handed.
struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// Takes the arguments without the program name and by value, because the name is inserted in front
// and the tool receives writable pointers into these strings. The capture files go into a
// temporary folder made for this call, so a test that counts the entries of its own folder does
// not meet them.
ToolRun RunTool(std::vector<std::string> args)
{
    CTempDir dir;
    const std::string outPath = dir.Path() + "/out";
    const std::string errPath = dir.Path() + "/err";
    std::FILE* out = std::fopen(outPath.c_str(), "w");
    std::FILE* err = std::fopen(errPath.c_str(), "w");
    args.insert(args.begin(), "scenario-tool");
    // The pointers are taken only after the program name is in place, since inserting into args
    // can move the strings. No closing null pointer is added here, so the count is the only bound
    // of this array; the one in RunToolProcess needs the null.
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    const int status = RunScenarioTool(static_cast<int>(argv.size()), argv.data(), out, err);
    // Both streams must be closed before the files are read back, or text still held in the stdio
    // buffers would be missing from the result.
    std::fclose(out);
    std::fclose(err);
    return {status, ReadWholeFile(outPath), ReadWholeFile(errPath)};
}

// One row of a table of calls that must fail. The message is looked for inside the error text or
// at its start, so it need not be the whole text. In the from-json table args holds a single
// element, the JSON text itself, and not a command line.
struct Case {
    std::vector<std::string> args;
    const char* message;
};

TEST(ScenarioTool, HelpAndWrongCalls)
{
    const ToolRun help = RunTool({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("tokens FILE"), std::string::npos);
    EXPECT_NE(help.out.find("[--size WxH]"), std::string::npos);
    // The render modes come from the map's mode table, one line each.
    EXPECT_NE(help.out.find("\n        6 political: every province in its owner's colour\n"), std::string::npos);

    // The rows run from no argument at all, where argv holds just the program name, to values of
    // the right option in the wrong form: 608 lacks the x and the height, and world is not a mode
    // name. A wrong call gives status 2 and leaves the output stream empty, which separates it
    // from an input that fails with status 1.
    const Case cases[] = {
        {{}, "no command given"},
        {{"frobnicate"}, "unknown command frobnicate"},
        {{"--bogus", "tokens", "x"}, "unknown option --bogus"},
        {{"tokens"}, "usage: scenario-tool tokens FILE"},
        {{"tokens", "a", "b"}, "usage: scenario-tool tokens FILE"},
        {{"render", "--size", "608", "-o", "x.png"}, "the size must be WxH, each side 1 to 4096"},
        {{"render", "--mode", "world", "-o", "x.png"}, "the mode must be one of 1 terrain, 2 known, 3 controlled"},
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

TEST(ScenarioTool, TokensNamesAnInputThatCannotBeOpenedInOneLine)
{
    // Must exist before the runs, so that anything they show through the platform is recorded; the
    // check at the end then proves that the failure was told on the error stream alone.
    CRecordingPlatform platform;
    CTempDir dir;
    const std::string missing = dir.Path() + "/missing.scn";
    const ToolRun run = RunTool({"tokens", missing});
    EXPECT_EQ(run.status, 1);
    // The whole error text is compared, not a part of it, so a second line or a further message
    // would fail the test.
    EXPECT_EQ(run.err, "scenario-tool: cannot open " + missing + ": no such file\n");
    EXPECT_TRUE(run.out.empty());
    const ToolRun folder = RunTool({"tokens", dir.Path()});
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.err, "scenario-tool: cannot open " + dir.Path() + ": is a folder\n");
    EXPECT_TRUE(platform.Shown().empty());
}

TEST(ScenarioTool, EveryCommandAnswersHelpAndTheToolItsVersion)
{
    // Walks the tool's own command table, so a command added there is held to the same help format
    // without a change here.
    for (const CToolCommand& command : ToolCommands()) {
        const ToolRun run = RunTool({command.name, "--help"});
        EXPECT_EQ(run.status, 0) << command.name;
        // Searching backwards from position 0 can match only at position 0, so this tests that the
        // output starts with the usage line; the rest of the help may follow freely.
        EXPECT_EQ(run.out.rfind(std::string("usage: scenario-tool ") + command.synopsis + "\n", 0), 0u) << run.out;
        EXPECT_TRUE(run.err.empty()) << run.err;
    }
    // Help wins over the other arguments, even ones that would be wrong.
    EXPECT_EQ(RunTool({"format", "--data", "/nowhere", "--help"}).status, 0);
    EXPECT_NE(RunTool({"make-sample-data", "--help"}).out.find("Sample Full.scn"), std::string::npos);

    const ToolRun version = RunTool({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("scenario-tool ") + ProgramVersion() + "\n");
}

// The tool runs in another folder for the length of a test.
class CWorkingDirectory {
public:
    // The old folder is read in the initialiser, before the body changes it; reading it afterwards
    // would make the destructor return to the wrong place.
    explicit CWorkingDirectory(const std::string& path) : previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(path);
    }
    ~CWorkingDirectory() { std::filesystem::current_path(previous); }
    // A copy would hold the same old folder and change the working directory a second time when it
    // is destroyed.
    CWorkingDirectory(const CWorkingDirectory&) = delete;
    CWorkingDirectory& operator=(const CWorkingDirectory&) = delete;

private:
    std::filesystem::path previous;
};

TEST(ScenarioTool, MakeSampleDataWritesIntoARelativeFolder)
{
    CTempDir dir;
    // Kept to show that the command leaves the process-wide data directory as it found it; a
    // change left behind would reach the tests that run later.
    const std::string previousData = DataDirectory();
    {
        // The relative name out is resolved against this folder. The block ends before the checks,
        // so they run with the old working directory restored.
        CWorkingDirectory here(dir.Path());
        const ToolRun run = RunTool({"make-sample-data", "out"});
        EXPECT_EQ(run.status, 0) << run.err;
    }
    EXPECT_EQ(DataDirectory(), previousData);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.Path() + "/out/Scenarios/Scenario Template"));
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.Path() + "/out/Scenarios/Sample Full.scn"));
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.Path() + "/out/db/province.csv"));
}

// A file that cannot be written part way (here a name taken by a folder):
// one line names it, and the folder keeps its own files and gains none.
TEST(ScenarioTool, MakeSampleDataThatFailsLeavesTheFolderAsItWas)
{
    CTempDir dir;
    const std::string target = dir.Path() + "/out";
    dir.Write("out/mine.txt", "mine");
    dir.Write("out/config/text.csv/inside", "inside");
    const ToolRun run = RunTool({"make-sample-data", target});
    EXPECT_EQ(run.status, 1);
    // Finds the start of the last line. The text ends in a newline at size - 1, so the search
    // starts one before it: for "a\nb\n" it starts at 2, finds the newline at 1 and gives 2, the
    // start of b. With just one line nothing is found, and npos + 1 wraps to 0, which takes the
    // whole text.
    const std::size_t lastLine = run.err.rfind('\n', run.err.size() - 2) + 1;
    EXPECT_EQ(run.err.substr(lastLine),
              "make-sample-data: cannot write " + target + "/config/text.csv: it is a folder\n");
    std::vector<std::string> left;
    // The listing covers the whole temporary folder, so a leftover beside the target would show up
    // as well as one inside it.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path()))
        left.push_back(std::filesystem::relative(entry.path(), dir.Path()).string());
    // Directory iteration has no defined order, so the names are sorted before they are compared
    // with the list.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"out", "out/config", "out/config/text.csv", "out/config/text.csv/inside",
                                              "out/mine.txt"}));
}

// Runs the built scenario-tool as a process of its own; its exit status, or
// -1 when it could not be run or did not end.
int RunToolProcess(std::vector<std::string> args)
{
    // The full path serves both as argv[0] and as the program to start; posix_spawn, unlike
    // posix_spawnp, does not search PATH.
    args.insert(args.begin(), TARNOWYN_SCENARIO_TOOL_PATH);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    // The spawned program's argument array has no count beside it, so a null pointer must end it.
    argv.push_back(nullptr);
    CTempDir dir;
    const std::string errPath = dir.Path() + "/err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only descriptor 2 is redirected, and the file is opened in the child. What the tool prints
    // on standard output goes where the test's own output goes.
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself and does not report through errno, so the
    // returned value is what strerror gets. The failure is recorded with ADD_FAILURE because the
    // ASSERT macros cannot be used in a function that returns a value.
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0] << ": " << std::strerror(spawned);
        return -1;
    }
    int wstatus = 0;
    // A steady clock is used so that a change of the system time cannot shorten or stretch the 60
    // seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // With WNOHANG waitpid returns 0 while the child is still running, so the loop polls every 10
    // ms and can give up at the deadline, which a blocking wait could not.
    while (waitpid(pid, &wstatus, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // Waits without WNOHANG after the kill, so that the child is collected and does not
            // stay behind as a zombie.
            waitpid(pid, &wstatus, 0);
            ADD_FAILURE() << "scenario-tool was still running after 60 s";
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A child ended by a signal has no exit status. The test is marked as failed with the child's
    // error text, and -1 is returned, which no exit status from 0 to 255 can equal.
    if (!WIFEXITED(wstatus))
        ADD_FAILURE() << "scenario-tool ended by a signal: " << ReadWholeFile(errPath);
    return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
}

// File > Open after start-up, in the order the tool's format and check
// commands (and the editor's menu) run it.
void FileOpen(CGame& game, const std::string& path)
{
    // A failed ASSERT leaves only this helper and not the test that called it, so the caller goes
    // on to its next statement with the failure recorded.
    ASSERT_TRUE(game.OpenScenario(path)) << path;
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

// The omissions matter here: province 5 is looted but has no date, province 6 has a nationalism
// year but no month or day, and the start date is a year alone. If reading kept old values, A's 3
// March, 15 August and 12 October would turn up in them. Province 10 is in B only.
const char* const kScenarioB =
    "globaldata = { startdate = { year = 1600 } }\n"
    "province = { id = 5 looted = yes }\n"
    "province = { id = 6 nationalism = { year = 1600 } }\n"
    "province = { id = 8 winter = yes }\n"
    "province = { id = 10 income = 3 }\n"
    "event = \"B event\"\n";

// Saving B after A must give the same bytes as a process that has read nothing but B. A value of A
// that survives in the game or in the country and province tables makes the two texts differ.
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
    // Guards the reference text itself: with an empty or wrong one the final comparison would say
    // nothing about values left from A.
    ASSERT_NE(expected.find("B event"), std::string::npos);

    // One process: start-up, File > Open of A, edits as the editor's pages
    // make them (owners, controllers, settlements), File > Open of B, Save.
    CRecordingPlatform platform;
    // Holds the start-up data for the rest of the test. The directory must be set before loading,
    // which reads from it, and the destructor undoes the two in reverse order. Being an object, it
    // also cleans up when an ASSERT returns early. The game is declared later and in an inner
    // block, so it is destroyed while this data is still loaded.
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
        // The streamed text is evaluated only when the assertion fails, so the first entry is not
        // asked for while the list is empty.
        ASSERT_TRUE(platform.Shown().empty()) << platform.Texts()[0];
        // Months count from 0 in CDate while days are kept as written: march day 3 of 1500 becomes
        // (1500, 2, 3).
        ASSERT_EQ(GetProvince(5)->lootedDate, CDate(1500, 2, 3));
        // These edits use provinces 5, 6 and 8, which B names again, so an owner, controller,
        // city, trading post or known mark that outlived the second open could reach B's saved
        // text.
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

        // Opens B in the same game object, without releasing the start-up data in between, since
        // that is the path on which old values could remain.
        FileOpen(game, b);
        EXPECT_TRUE(platform.Shown().empty());
        const std::string out = dir.Path() + "/after-a.scn";
        ASSERT_TRUE(game.Save(out));
        saved = ReadWholeFile(out);
    }
    EXPECT_EQ(saved, expected);
}

// The data folder passed with --data by the in-process runs below. The --raw and tokens runs are
// made without it.
const std::string kData = TARNOWYN_TEST_DATA_DIR;

// Gives the path of a file or folder in the source tree. The tests that rewrite inputs in place,
// or change their text, work on copies in a temporary folder, so these inputs stay as they are.
std::string GoldenInput(const std::string& name)
{
    return std::string(TARNOWYN_SOURCE_DIR) + "/tests/golden/" + name;
}

TEST(ScenarioTool, FormatOfAnInputThatCannotBeOpenedWritesNothing)
{
    CRecordingPlatform platform;
    CTempDir dir;
    // Serves as the -o target of runs that must fail. Its old bytes show that the output is not
    // opened for writing, and so emptied, before the input is known to open.
    const std::string existing = dir.Write("existing.scn", "old bytes\r\n");
    const std::string missing = dir.Path() + "/missing.scn";
    const std::string folder = dir.Path() + "/folder.scn";
    std::filesystem::create_directory(folder);

    struct Unopenable {
        std::string input;
        std::string why;
    };
    // For both inputs the four ways of calling are tried: to a file, to the output stream, in
    // place, and check. The last two must give the same error text as the first, so the wording
    // does not depend on the command.
    for (const Unopenable& c : {Unopenable{missing, "no such file"}, Unopenable{folder, "is a folder"}}) {
        const ToolRun toFile = RunTool({"format", "--data", kData, c.input, "-o", existing});
        EXPECT_EQ(toFile.status, 1);
        EXPECT_EQ(toFile.err, "scenario-tool: cannot open " + c.input + ": " + c.why + "\n");
        EXPECT_EQ(ReadWholeFile(existing), "old bytes\r\n");

        const ToolRun toOutput = RunTool({"format", "--data", kData, c.input});
        EXPECT_EQ(toOutput.status, 1);
        EXPECT_TRUE(toOutput.out.empty());

        const ToolRun inPlace = RunTool({"format", "--data", kData, "-i", c.input});
        EXPECT_EQ(inPlace.status, 1);
        EXPECT_EQ(inPlace.err, toFile.err);

        const ToolRun check = RunTool({"check", "--data", kData, c.input});
        EXPECT_EQ(check.status, 1);
        EXPECT_TRUE(check.out.empty());
        EXPECT_EQ(check.err, toFile.err);
    }
    EXPECT_TRUE(platform.Shown().empty());
    // Nothing else appeared beside the files.
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        entries += entry.exists() ? 1 : 0;
    // The two are existing.scn and folder.scn. A third would mean that the missing input had been
    // created or that a temporary file was left.
    EXPECT_EQ(entries, 2);
}

TEST(ScenarioTool, SeveralInputsOfWhichOneIsMissing)
{
    CTempDir dir;
    const std::string a = dir.Write("a.scn", "event = a\nglobaldata = { dutch = maybe }\n");
    const std::string b = dir.Write("b.scn", "event   =   b\n");
    const std::string missing = dir.Path() + "/missing.scn";

    // The missing input stands between the two others, so the run must go on past it. The findings
    // about a go to the output stream and the failure to open goes to the error stream, with
    // status 1 for the run as a whole.
    const ToolRun check = RunTool({"check", "--data", kData, a, missing, b});
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.out, a + ":2: Illegal Argument 'dutch = maybe'\n");
    EXPECT_EQ(check.err, "scenario-tool: cannot open " + missing + ": no such file\n");

    // Clean files alone pass; the missing one alone fails.
    EXPECT_EQ(RunTool({"check", "--data", kData, b, b}).status, 0);
    EXPECT_EQ(RunTool({"check", "--data", kData, b, missing}).status, 1);

    const ToolRun format = RunTool({"format", "--data", kData, "-i", a, missing, b});
    EXPECT_EQ(format.status, 1);
    // The bare word a comes back in quotes, which shows that the file was rewritten. The same
    // check on b proves that the input after the missing one was reached.
    EXPECT_NE(ReadWholeFile(a).find("event = \"a\" "), std::string::npos);
    EXPECT_NE(ReadWholeFile(b).find("event = \"b\" "), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(std::count(format.err.begin(), format.err.end(), '\n'), 2) << format.err; // a's box, then the line
    EXPECT_NE(format.err.find("scenario-tool: cannot open " + missing + ": no such file\n"), std::string::npos);
}

TEST(ScenarioTool, WrongCallsOfFormatAndCheck)
{
    // The test creates none of the files named here. Status 2 with these messages therefore shows
    // that the arguments are judged before an input is opened, as a failed open would give status
    // 1. The last three rows are options that belong to the other command.
    const Case cases[] = {
        {{"format", "-i", "a.scn", "-o", "b.scn"}, "-i rewrites each input in place and takes no -o"},
        {{"format", "a.scn", "b.scn"}, "more than one input file (use -i to rewrite several in place)"},
        {{"format", "-i"}, "no input file"},
        {{"check"}, "no input file"},
        {{"check", "--boxes", "-o", "x", "a.scn"}, "unknown or incomplete option -o"},
        {{"check", "-i", "a.scn"}, "unknown or incomplete option -i"},
        {{"format", "--boxes", "a.scn"}, "unknown or incomplete option --boxes"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

TEST(ScenarioTool, CheckNamesTheFileAndLineOrListsTheBoxes)
{
    CTempDir dir;
    const std::string path = dir.Write("c.scn",
                                       "# line 1\n"
                                       "globaldata = 3\n"
                                       "include = \"scenarios\\faulty part.inc\"\n"
                                       "include = \"scenarios\\no such part.inc\"\n"
                                       "province = { id = 5 religion = muslim }\n");
    const ToolRun lines = RunTool({"check", "--data", kData, path});
    EXPECT_EQ(lines.status, 1);
    // Findings are the result of check and go to the output stream, so the error stream stays
    // empty. A missing include is reported under the file that names it, without a line number.
    EXPECT_EQ(lines.out, path + ":2: No left curly 'globaldata = 3'\n"
                             "scenarios\\faulty part.inc:3: Illegal Argument 'dutch = perhaps'\n" +
                             path + ": Couldn't open file:scenarios\\no such part.inc\n" +
                             path + ":5: Unknown religion 'religion = muslim'\n");
    EXPECT_TRUE(lines.err.empty());

    const ToolRun boxes = RunTool({"check", "--data", kData, "--boxes", path});
    EXPECT_EQ(boxes.status, 1);
    // The same four faults in the same order, now as the full text of the boxes, one to a line.
    // The wording is compared exactly, spaces included.
    EXPECT_EQ(boxes.out,
              "Critical error!: ---  ERROR : (No left curly) 'globaldata = 3' Line = 3 file = " + path +
                  "  --- / Do you still want to continue?\n"
                  "Critical error!: ---  ERROR : (Illegal Argument) 'dutch = perhaps' Line = 3 file = "
                  "scenarios\\faulty part.inc  --- / Do you still want to continue?\n"
                  "Critical error!: ---  Couldn't open file:scenarios\\no such part.inc /   --- / Do you still "
                  "want to continue?\n"
                  "Critical error!: ---  ERROR : (Unknown religion) 'religion = muslim' Line = 5 file = " + path +
                  "  --- / Do you still want to continue?\n");
}

// The same process must give every file what a run of its own gives: a
// batch against one run per file, in both orders, for check's two forms and
// for format.
TEST(ScenarioTool, ABatchGivesWhatSeparateRunsGive)
{
    CTempDir dir;
    std::vector<std::string> inputs;
    for (const char* name : {"format/header-and-globals.scn", "format/provinces.scn", "check/errors.scn",
                             "format/include.scn", "check/provinces.scn", "format/crlf-input.scn",
                             "check/include.scn", "format/empty.scn"}) {
        const std::string bytes = ReadWholeFile(GoldenInput(name));
        // An empty text would mean that the golden file was not read, and comparing empty results
        // would prove little. Just format/empty.scn may be empty.
        ASSERT_FALSE(bytes.empty() && std::string(name) != "format/empty.scn") << name;
        // The position goes in front because some base names occur twice: format/provinces.scn
        // becomes 1-provinces.scn and check/provinces.scn becomes 4-provinces.scn. Without it the
        // later one would overwrite the earlier.
        const std::string copy = std::to_string(inputs.size()) + "-" + std::filesystem::path(name).filename().string();
        inputs.push_back(dir.Write(copy, bytes));
    }
    // With both orders any two inputs are read once in each sequence, so a value carried over in
    // either direction can show.
    std::vector<std::string> reversed(inputs.rbegin(), inputs.rend());

    for (const std::vector<std::string>& order : {inputs, reversed}) {
        for (const bool boxes : {false, true}) {
            std::vector<std::string> args = {"check", "--data", kData};
            if (boxes)
                args.push_back("--boxes");
            std::string separate;
            for (const std::string& input : order) {
                std::vector<std::string> one = args;
                one.push_back(input);
                // The outputs of the single runs are joined in the batch's order, so the
                // comparison covers the order of the findings as well as their text.
                separate += RunTool(one).out;
            }
            args.insert(args.end(), order.begin(), order.end());
            const ToolRun batch = RunTool(args);
            // Some of the inputs have faults, so the batch as a whole gives 1 even though others
            // pass.
            EXPECT_EQ(batch.status, 1);
            EXPECT_EQ(batch.out, separate);
        }

        std::vector<std::string> saved;
        std::vector<std::string> args = {"format", "--data", kData, "-i"};
        for (const std::string& input : order) {
            const std::string copy = input + ".copy";
            // The copies of the first order have been rewritten by then, and the second order uses
            // the same names, so each must be replaced by the untouched input.
            std::filesystem::copy_file(input, copy, std::filesystem::copy_options::overwrite_existing);
            args.push_back(copy);
            // The reference comes from the original, printed to the output stream by a run of its
            // own; the copy is left for the batch to rewrite.
            const ToolRun one = RunTool({"format", "--data", kData, input});
            EXPECT_EQ(one.status, 0);
            saved.push_back(one.out);
        }
        EXPECT_EQ(RunTool(args).status, 0);
        for (std::size_t i = 0; i < order.size(); ++i)
            EXPECT_EQ(ReadWholeFile(order[i] + ".copy"), saved[i]) << order[i];
    }
}

TEST(ScenarioTool, FormatInPlaceRewritesEachFileThroughItsLinks)
{
    CTempDir dir;
    const std::string a = dir.Write("a.scn", "event = a\n");
    const std::string b = dir.Write("real/b.scn", "event = b\n");
    const std::string link = dir.Path() + "/b-link.scn";
    // Writing a new file over the link's own name would turn the link into a regular file and
    // leave real/b.scn as it was. The checks below look at both: the link is still a link, and its
    // target holds the new text.
    std::filesystem::create_symlink(b, link);
    // Sets a mode that a newly created file would hardly have by default, so a rewrite that
    // forgets to carry the permissions over is noticed.
    std::filesystem::permissions(a, std::filesystem::perms(0640));

    const ToolRun run = RunTool({"format", "--data", kData, "-i", a, link});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(ReadWholeFile(a).find("history = { } event = \"a\" "), std::string::npos);
    EXPECT_NE(ReadWholeFile(b).find("history = { } event = \"b\" "), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::status(a).permissions(), std::filesystem::perms(0640));
    // Formatting again changes nothing.
    const std::string once = ReadWholeFile(a);
    EXPECT_EQ(RunTool({"format", "--data", kData, "-i", a}).status, 0);
    EXPECT_EQ(ReadWholeFile(a), once);
}

// A header of twenty keys, the eighth of them again at the end.
std::string ManyKeysWithOneTwice()
{
    std::string json = "{\"header\": {";
    for (int i = 0; i < 20; ++i)
        json += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
    // The loop leaves a comma and a space after k19, which this last key needs in front of it. k7
    // gets the value 0 here and 7 in the loop, so the repeated key also disagrees about its value.
    return json + "\"k7\": 0}}";
}

// JSON that from-json refuses: named with its path, exit status 1, and the
// output file as it was.
TEST(ScenarioTool, FromJsonRefusesBadJsonAndWritesNothing)
{
    CTempDir dir;
    const std::string existing = dir.Write("existing.scn", "old bytes\r\n");
    // The columns can be counted from the text. The first row has 12 characters, so the end is met
    // at column 13. In the second the number starts after "x", a colon and a space, at column 6.
    // In the last, 13 characters and 600 brackets put the wrong brace at column 614; its nesting
    // also passes 512, but the syntax error is the one reported. The row before it is valid JSON,
    // 601 deep.
    const Case cases[] = {
        {{"{\"header\": {"}, "not valid JSON: parse error at line 1, column 13"},
        {{"{\"header\": {\n\"x\": 0e400}}"},
         "not valid JSON: parse error at line 2, column 6: Number too big to be stored in double."},
        {{"[]"}, "$: a scenario is an object, not array"},
        {{"{\"countries\": []}"}, "$.countries: unknown key (a scenario has header, globaldata, province, cot, country, history, event)"},
        {{"{\"country\": {}}"}, "$.country: must be an array, not object"},
        {{"{\"header\": 3}"}, "$.header: must be an object, not number"},
        {{"{\"country\": [{}, 3]}"}, "$.country[1]: must be a block, not number"},
        {{"{\"event\": [\"a\", []]}"}, "$.event[1]: must be a string, not array"},
        {{"{\"country\": [{\"tag\": \"SWE\", \"badboy\": null}]}"}, "$.country[0].badboy: null is no scenario value"},
        {{"{\"country\": [{\"city\": [{\"name\": \"\u4e2d\"}]}]}"},
         "$.country[0].city[0].name: the text has a character that scenario files cannot hold"},
        {{"{\"country\": [{\"badboy\": 99999999999}]}"}, "$.country[0].badboy: the number 99999999999 is too large"},
        {{"{\"country\": [{\"city[]\": {}}]}"}, "$.country[0].city[]: a repeated key takes an array of its values"},
        {{"{\"header\": {\"name\": {\"quoted\": 3}}}"}, "$.header.name.quoted: must be a string"},
        {{"{\"globaldata\": {\"flags\": [{\"=\": [1, 2]}]}}"}, "$.globaldata.flags[0].=: a pair is [key, value]"},
        {{"{\"country\": [{\"badboy\": 1, \"tag\": \"SWE\", \"badboy\": 2}]}"},
         "$.country[0].badboy: the key comes twice in one object"},
        {{"{\"country\": [], \"header\": {}, \"country\": []}"}, "$.country: the key comes twice in one object"},
        {{ManyKeysWithOneTwice()}, "$.header.k7: the key comes twice in one object"},
        {{"{\"history\": " + std::string(600, '[') + std::string(600, ']') + "}"},
         "arrays and objects nest more than 512 deep"},
        {{"{\"history\": [" + std::string(600, '[') + "}"}, "not valid JSON: parse error at line 1, column 614"},
    };
    for (const Case& c : cases) {
        const std::string input = dir.Write("bad.json", c.args[0]);
        const ToolRun run = RunTool({"from-json", "--data", kData, input, "-o", existing});
        EXPECT_EQ(run.status, 1) << c.args[0];
        // Matches at position 0 only: the message must follow the tool's name and the input's path
        // directly, while further detail may come after it.
        EXPECT_EQ(run.err.rfind("scenario-tool: " + input + ": " + c.message, 0), 0u) << run.err;
        EXPECT_EQ(ReadWholeFile(existing), "old bytes\r\n");
    }
    const ToolRun missing = RunTool({"from-json", "--data", kData, dir.Path() + "/none.json"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "scenario-tool: cannot open " + dir.Path() + "/none.json: no such file\n");
    EXPECT_EQ(RunTool({"to-json", "--data", kData, dir.Path() + "/none.scn"}).status, 1);
    // Nothing but the inputs written in the folder.
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        entries += entry.exists() ? 1 : 0;
    // These are existing.scn and bad.json, which each row of the table overwrites. The runs on
    // missing inputs must add nothing.
    EXPECT_EQ(entries, 2);
}

// An edit made in the JSON comes back in the saved scenario, as the editor's
// reader takes it; the rest stays as format saves it.
TEST(ScenarioTool, AnEditInTheJsonReachesTheSavedScenario)
{
    CTempDir dir;
    const std::string input = GoldenInput("json/every-block.scn");
    const ToolRun json = RunTool({"to-json", "--data", kData, input});
    ASSERT_EQ(json.status, 0) << json.err;
    // The ordered form keeps the keys as the tool wrote them, where the plain json type would sort
    // them by name. The edited document then differs from the original in one value and not in its
    // order.
    nlohmann::ordered_json scenario = nlohmann::ordered_json::parse(json.out);
    for (auto& country : scenario["country"]) {
        if (country["tag"] == "SWE")
            country["badboy"] = 9;
    }
    const std::string edited = dir.Write("edited.json", scenario.dump());
    const std::string output = dir.Path() + "/edited.scn";
    const ToolRun back = RunTool({"from-json", "--data", kData, edited, "-o", output});
    ASSERT_EQ(back.status, 0) << back.err;

    std::string expected = ReadWholeFile(GoldenInput("json/every-block.saved"));
    const std::size_t at = expected.find("badboy = 6 ");
    ASSERT_NE(at, std::string::npos);
    // The 11 characters are "badboy = 6 " with the space at its end, which keeps the search from
    // matching a longer number such as 60. Everything else in the saved text must stay byte for
    // byte.
    expected.replace(at, 11, "badboy = 9 ");
    EXPECT_EQ(ReadWholeFile(output), expected);
}

// The tokens the reader cuts a file into, without their lines, and without
// the commas and the closing braces with no block open, which no value tree
// keeps.
std::string TokensWithoutLines(const std::string& path)
{
    const ToolRun run = RunTool({"tokens", path});
    EXPECT_EQ(run.status, 0) << path;
    std::string tokens;
    int depth = 0;
    // Goes through the output line by line, which works because line breaks inside a token are
    // printed as escapes. The text must end in a newline: without one, end would be npos and at
    // would wrap back to 0.
    for (std::size_t at = 0; at < run.out.size();) {
        const std::size_t end = run.out.find('\n', at);
        const std::string line = run.out.substr(at, end - at);
        // Drops the line number by cutting after the first tab: "1\t560\ta" becomes "560\ta".
        const std::string token = line.substr(line.find('\t') + 1);
        // The tab is part of the pattern, so type 8 is not confused with a longer number that
        // begins with 8. Types 3 and 4 below are matched in the same way.
        const bool comma = token.rfind("8\t", 0) == 0;
        // Must be worked out before depth changes, because it asks whether a block was open when
        // the brace came. For "} { }" the first brace is met at depth 0 and dropped; the next two
        // take depth to 1 and back to 0, and both are kept.
        const bool strayBrace = token.rfind("4\t", 0) == 0 && depth == 0;
        // A closing brace lowers the depth only while it is above 0, so stray braces cannot push
        // it below 0 and make a later, proper pair look wrong.
        depth += token.rfind("3\t", 0) == 0 ? 1 : token.rfind("4\t", 0) == 0 && depth > 0 ? -1 : 0;
        if (!comma && !strayBrace)
            tokens += token + "\n";
        at = end + 1;
    }
    return tokens;
}

// The raw form is the file's own statements: what the editor's reading drops
// is there, and from-json --raw writes back the file's tokens, quotes and
// bare words as they were (its raw JSON is the same again), for every golden
// scenario.
TEST(ScenarioTool, RawJsonKeepsTheFilesOwnStatementsAndValues)
{
    const std::string fixture = GoldenInput("json-raw/odd-values.scn");
    // The raw form keeps a statement the editor does not know, so the word must be found here; the
    // form read through the editor, a few lines on, must have dropped it.
    const ToolRun raw = RunTool({"to-json", "--raw", fixture});
    ASSERT_EQ(raw.status, 0) << raw.err;
    EXPECT_TRUE(raw.err.empty()) << raw.err;
    EXPECT_NE(raw.out.find("\"frobnicate\""), std::string::npos);
    const ToolRun edited = RunTool({"to-json", "--data", kData, fixture});
    EXPECT_EQ(edited.out.find("frobnicate"), std::string::npos);

    CTempDir dir;
    // A bare number is valid JSON, so the refusal comes from the check of the top-level value,
    // which is why the message names $ and not a parse position.
    const ToolRun notABlock = RunTool({"from-json", "--raw", dir.Write("three.json", "3")});
    EXPECT_EQ(notABlock.status, 1);
    EXPECT_EQ(notABlock.err, "scenario-tool: " + dir.Path() + "/three.json: $: a file is a block of statements, an "
                             "object or an array, not number\n");
    EXPECT_TRUE(notABlock.out.empty());

    std::vector<std::string> inputs;
    for (const char* folder : {"format", "json", "json-raw", "check"}) {
        for (const auto& entry : std::filesystem::directory_iterator(GoldenInput(folder))) {
            if (entry.path().extension() == ".scn")
                inputs.push_back(entry.path().string());
        }
    }
    // Without this an empty or wrong folder would let the loop below pass without checking
    // anything.
    ASSERT_GT(inputs.size(), 10u);
    for (const std::string& input : inputs) {
        // Adds the input's path to any failure reported in this round, including those raised
        // inside TokensWithoutLines.
        SCOPED_TRACE(input);
        const ToolRun json = RunTool({"to-json", "--raw", input});
        ASSERT_EQ(json.status, 0) << json.err;
        const std::string jsonPath = dir.Write("raw.json", json.out);
        const std::string back = dir.Path() + "/back.scn";
        const ToolRun written = RunTool({"from-json", "--raw", jsonPath, "-o", back});
        ASSERT_EQ(written.status, 0) << written.err;
        // Tokens are compared and not bytes, since spacing and line breaks may change on the way
        // through JSON while words, quotes and order may not.
        EXPECT_EQ(TokensWithoutLines(back), TokensWithoutLines(input));
        EXPECT_EQ(RunTool({"to-json", "--raw", back}).out, json.out);
    }
}

// The fixture with one statement changed, as a Windows-1252 file.
std::string ChangedFixture(const CTempDir& dir, const std::string& from, const std::string& to)
{
    // Only the first place where the text occurs is changed, so the text to replace must be long
    // enough to pick the intended statement. The result goes to changed.scn on each call, so a
    // path returned earlier shows the newest change.
    std::string text = ReadWholeFile(GoldenInput("json/every-block.scn"));
    const std::size_t at = text.find(from);
    // Records a failure but goes on, as the function returns a value. The file is then an
    // unchanged copy, so a diff against the fixture finds nothing and the caller's own check fails
    // too.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return dir.Write("changed.scn", text);
}

TEST(ScenarioTool, DiffNamesEachChangedFieldOfItsObject)
{
    CRecordingPlatform platform;
    CTempDir dir;
    const std::string base = GoldenInput("json/every-block.scn");
    // One edit of the fixture and the complete output it must cause. The output is compared as a
    // whole, so a change that is also reported in some other object fails the row.
    struct Change {
        const char* from;
        const char* to;
        const char* lines;
    };
    // A changed value reads as old -> new, with (none) for a side that lacks it; the fields held
    // as fractions print three decimals, so 127.25 becomes 127.250. Lists give what was added with
    // + and what was removed with -. A loan or a merchant is found by its country tag in brackets,
    // a city by its province. An alliance is known by its type as well as its members, so a new
    // type shows as one removed and one added.
    const Change changes[] = {
        {"badboy = 6", "badboy = 9", "SWE (Sweden): badboy 6 -> 9\n"},
        {"treasury = 127.25", "treasury = 100", "SWE (Sweden): treasury 127.250 -> 100.000\n"},
        {"amount = 50", "amount = 60", "SWE (Sweden): loan[DAN].amount 50 -> 60\n"},
        {"population = 8000", "population = 9000", "SWE (Sweden): city[12].population 8000.000 -> 9000.000\n"},
        {"infantry = 5000", "infantry = 6000", "SWE (Sweden): landunit.inf 5000.000 -> 6000.000\n"},
        {"warships = 12", "warships = 10", "SWE (Sweden): navalunit.warships 12.000 -> 10.000\n"},
        {"ownedprovinces = { 12 13 }", "ownedprovinces = { 12 13 } knownprovinces = { 40 12 }", "SWE (Sweden): known provinces +40 +12\n"},
        // An unowned province is saved with its own fields too.
        {"ownedprovinces = { 40 }", "ownedprovinces = { }",
         "province 40: whiteman yes -> (none)\n"
         "province 40: control (none) -> {\"year\":0,\"month\":\"january\",\"day\":0}\n"
         "DAN: owned provinces -40\n"},
        {"level = 3 value", "level = 4 value", "centre of trade 40: merchant[DAN].level 3.000 -> 4.000\n"},
        {"merchant = { tag = SWE level = 1 value = 0.5 }", "", "centre of trade 40: merchant[SWE] "
         "{\"tag\":\"SWE\",\"level\":1.0,\"value\":0.5} -> (none)\n"},
        {"type = militaryalliance", "type = dynasticalliance",
         "alliance militaryalliance SWE DAN: removed\nalliance dynasticalliance SWE DAN: added\n"},
        {"DAN = 44", "DAN = 40", "war SWE against DAN: attackerscore.SWE.DAN 44 -> 40\n"},
        {"missiontype = 3", "missiontype = 4", "header: SWE.missiontype 3 -> 4\n"},
        {"emperor = hab", "emperor = SWE", "global data: emperor HAB -> SWE\n"},
        {"history = { 3 5 }", "history = { 3 }", "events: history -5\n"},
        {"The Grand Event", "The Small Event", "events: event -The Grand Event +The Small Event\n"},
    };
    for (const Change& change : changes) {
        const std::string changed = ChangedFixture(dir, change.from, change.to);
        const ToolRun run = RunTool({"diff", "--data", kData, base, changed});
        // For diff, status 1 means that differences were found, not that the run failed.
        EXPECT_EQ(run.status, 1) << change.from;
        EXPECT_EQ(run.out, change.lines) << change.from;
    }

    const std::string changed = ChangedFixture(dir, "badboy = 6", "badboy = 9");
    const ToolRun json = RunTool({"diff", "--json", "--data", kData, base, changed});
    EXPECT_EQ(json.status, 1);
    // The outer list is an array with one entry, and its inner pairs, each starting with a string,
    // become the keys of an object. The values 6 and 9 must come back as numbers, not as the text
    // of the plain form.
    const nlohmann::ordered_json expected = {{{"object", "SWE (Sweden)"}, {"field", "badboy"}, {"old", 6}, {"new", 9}}};
    EXPECT_EQ(nlohmann::ordered_json::parse(json.out), expected);
}

TEST(ScenarioTool, DiffFindsNoDifferenceWhereReadingKeepsNone)
{
    CRecordingPlatform platform;
    CTempDir dir;
    const std::string base = GoldenInput("json/every-block.scn");
    std::string text = ReadWholeFile(base);
    std::string crlf;
    // Gives the fixture CR LF line ends; flat below swaps the tabs for spaces. Both change bytes
    // that separate tokens and no value.
    for (const char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::string flat;
    for (const char c : text)
        flat += c == '\t' ? ' ' : c;
    // The centre of trade and the history first, the countries swapped.
    const std::size_t sweden = text.find("country = {\n\ttag = SWE");
    const std::size_t denmark = text.find("country = {\n\ttag = DAN");
    const std::size_t centre = text.find("cot = {");
    // The blocks must stand in this order for the cutting below: each length is a difference of
    // two unsigned positions and would wrap round if the later block came first.
    ASSERT_TRUE(sweden < denmark && denmark < centre);
    // Joins four pieces: what stands before Sweden, everything from the centre of trade to the
    // end, the Danish block, then the Swedish one. Nothing is lost or repeated; just the order
    // changes.
    const std::string reordered = text.substr(0, sweden) + text.substr(centre) +
                                  text.substr(denmark, centre - denmark) + text.substr(sweden, denmark - sweden);

    // The fourth text is the fixture as the tool saves it, so an empty diff there also shows that
    // saving keeps what diff compares.
    for (const std::string& same : {crlf, flat, reordered, ReadWholeFile(GoldenInput("json/every-block.saved"))}) {
        const ToolRun run = RunTool({"diff", "--data", kData, base, dir.Write("same.scn", same)});
        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
    const ToolRun missing = RunTool({"diff", "--data", kData, base, dir.Path() + "/none.scn"});
    // As 1 already means that the files differ, diff answers 2 when an input cannot be opened,
    // where the other commands answer 1. A call with only one input gives 2 as well.
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "scenario-tool: cannot open " + dir.Path() + "/none.scn: no such file\n");
    EXPECT_EQ(RunTool({"diff", "--data", kData, base}).status, 2);
}

} // namespace
