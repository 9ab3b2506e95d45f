/*
 * Passes argument lists to ParseEditorCommandLine and compares the action it chose, then either
 * the values for a run or the problem it names. The last test covers the two functions that word a
 * display failure: NoDisplayNamed judges the settings before a start is tried, DisplayFailedLine
 * describes a start that failed.
 */
#include "editor/EditorCommandLine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Action = CEditorCommandLine::Action;

// Takes the list by value because the program name goes in front, as in a real argv. No null
// pointer follows the last argument, so the parser has to go by the count.
CEditorCommandLine Parse(std::vector<const char*> args)
{
    args.insert(args.begin(), "scenario-editor");
    return ParseEditorCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(EditorCommandLine, ReadsTheEditorsOptionsAndPassesQtsOn)
{
    struct Case {
        std::vector<const char*> args;
        Action action;
        const char* data;
        bool trace;
        const char* scenario;
        const char* platform;
        const char* display;
    };
    // An option with a value takes the next word whatever it looks like: after --data, --trace is
    // the directory and tracing stays off. The same holds for Qt's options; if -style did not take
    // Fusion, that word would become the scenario and a.scn one too many.
    const Case cases[] = {
        {{}, Action::Run, "", false, "", "", ""},
        {{"--data", "D", "--trace", "a.scn"}, Action::Run, "D", true, "a.scn", "", ""},
        {{"a.scn", "--data", "D"}, Action::Run, "D", false, "a.scn", "", ""},
        {{"--data", "--trace"}, Action::Run, "--trace", false, "", "", ""},
        {{"-platform", "offscreen", "a.scn"}, Action::Run, "", false, "a.scn", "offscreen", ""},
        {{"--platform", "xcb", "-display", ":1"}, Action::Run, "", false, "", "xcb", ":1"},
        {{"-style", "Fusion", "-reverse", "-qwindowtitle", "T", "a.scn"}, Action::Run, "", false, "a.scn", "", ""},
        {{"--help"}, Action::Help, "", false, "", "", ""},
        {{"-h", "--bogus"}, Action::Help, "", false, "", "", ""},
        {{"a.scn", "--version", "b.scn"}, Action::Version, "", false, "", "", ""},
    };
    for (const Case& c : cases) {
        const CEditorCommandLine line = Parse(c.args);
        const std::string shown = c.args.empty() ? "(none)" : c.args.front();
        EXPECT_EQ(line.action, c.action) << shown;
        // For help and version only the action is compared; the row with a.scn before --version
        // says nothing about the scenario field.
        if (line.action != Action::Run)
            continue;
        EXPECT_EQ(line.dataDirectory, c.data) << shown;
        EXPECT_EQ(line.trace, c.trace) << shown;
        EXPECT_EQ(line.scenario, c.scenario) << shown;
        EXPECT_EQ(line.platform, c.platform) << shown;
        EXPECT_EQ(line.display, c.display) << shown;
    }
}

TEST(EditorCommandLine, WrongCallsSayWhatIsWrong)
{
    struct Case {
        std::vector<const char*> args;
        const char* problem;
    };
    // The first wrong argument decides, so --help after --bogus no longer helps. Names must match
    // in full: -platformx is not -platform with something added.
    const Case cases[] = {
        {{"--bogus", "--help"}, "unknown option --bogus"},
        {{"-x"}, "unknown option -x"},
        {{"--"}, "unknown option --"},
        {{"-platformx", "offscreen"}, "unknown option -platformx"},
        {{"--data"}, "--data needs a directory"},
        {{"a.scn", "-platform"}, "-platform needs a value"},
        {{"a.scn", "b.scn"}, "one scenario at most, not also b.scn"},
    };
    for (const Case& c : cases) {
        const CEditorCommandLine line = Parse(c.args);
        EXPECT_EQ(line.action, Action::Wrong) << c.problem;
        EXPECT_EQ(line.problem, c.problem);
    }
}

TEST(EditorCommandLine, TheDisplayLineNamesWhatWasTried)
{
    const std::string hint = "; for headless use set QT_QPA_PLATFORM=offscreen";
    const std::string unset = "scenario-editor: no display to open (DISPLAY and WAYLAND_DISPLAY are unset)" + hint;
    struct Case {
        const char* platform;
        const char* display;
        const char* wayland;
        std::string before; // without trying
        std::string after;  // after trying failed
    };
    // An empty variable counts as unset. A named platform is always worth a try, so its first text
    // is empty, and the failure then names the platform, not the display. The hint is left out
    // when offscreen itself has failed.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, unset, unset},
        {"", "", "", unset, unset},
        {nullptr, ":0", nullptr, "", "scenario-editor: could not open the display (DISPLAY=:0)" + hint},
        {nullptr, nullptr, "wl-0", "", "scenario-editor: could not open the display (WAYLAND_DISPLAY=wl-0)" + hint},
        {"", ":0", "wl-0", "", "scenario-editor: could not open the display (DISPLAY=:0, WAYLAND_DISPLAY=wl-0)" + hint},
        {"xcb", ":0", nullptr, "", "scenario-editor: could not start the window system QT_QPA_PLATFORM=xcb" + hint},
        {"offscreen", nullptr, nullptr, "", "scenario-editor: could not start the window system QT_QPA_PLATFORM=offscreen"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NoDisplayNamed(c.platform, c.display, c.wayland), c.before) << c.after;
        EXPECT_EQ(DisplayFailedLine(c.platform, c.display, c.wayland), c.after);
    }
}

} // namespace
