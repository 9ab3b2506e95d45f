/*
 * Starts the built editor as a child process without a display and checks how it ends: the exit
 * status, the stream it writes to and the text. RunEditor prepares the environment and arguments,
 * sends both streams to files, waits with a time limit and returns an EditorRun. The test runs it
 * once for each row of its table and looks at exited first, since the status means an exit code
 * only then.
 */
#include "support/TestFiles.h"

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

struct EditorRun {
    bool exited = false; // false: killed by a signal (an abort) or timed out
    // The exit code after a normal end, the negated signal number after a signal: exit(2) gives 2,
    // an end by signal 6 gives -6. It stays -1 when the start failed or time ran out.
    int status = -1;
    std::string out;
    std::string err;
};

std::string FirstLine(const std::string& text)
{
    // Without a line break find returns npos, and substr then gives the whole text.
    return text.substr(0, text.find('\n'));
}

// Runs the built editor with no window system in its environment except what
// the case adds.
EditorRun RunEditor(const std::vector<std::string>& args, const std::vector<std::string>& addedEnvironment)
{
    std::vector<std::string> environment;
    // Leaves out the three variables that could lead Qt to a real window system, so the result
    // does not depend on the desktop the tests run on. The name is compared up to the equals sign,
    // so longer names that merely begin alike are kept.
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        const std::string name = entry.substr(0, entry.find('='));
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM")
            environment.push_back(entry);
    }
    environment.insert(environment.end(), addedEnvironment.begin(), addedEnvironment.end());

    std::vector<std::string> command = {TARNOWYN_EDITOR_PATH};
    command.insert(command.end(), args.begin(), args.end());
    // These pointers lead into the strings of command and environment, so neither vector may
    // change before posix_spawn has run. Both arrays need the closing null pointer.
    std::vector<char*> argv, envp;
    for (std::string& arg : command)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    CTempDir dir;
    // Files rather than pipes: the loop below only polls and reads nothing, and a child with much
    // output would block on a full pipe.
    const std::string outPath = dir.Path() + "/out";
    const std::string errPath = dir.Path() + "/err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    EditorRun run;
    // posix_spawn returns the error number itself, so strerror gets the result and not errno.
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0] << ": " << std::strerror(spawned);
        return run;
    }

    // An editor that opened a window would wait for its user forever.
    int wstatus = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // With WNOHANG, waitpid returns 0 as long as the child runs, and the loop ends once it has
    // been collected.
    while (waitpid(pid, &wstatus, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // Waits again after the kill, this time blocking, so that no zombie process is left
            // behind.
            waitpid(pid, &wstatus, 0);
            ADD_FAILURE() << "the editor was still running after 30 s";
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    run.exited = WIFEXITED(wstatus);
    run.status = run.exited ? WEXITSTATUS(wstatus) : -WTERMSIG(wstatus);
    run.out = ReadWholeFile(outPath);
    run.err = ReadWholeFile(errPath);
    return run;
}

TEST(EditorProcess, AnswersOrFailsCleanlyWithoutADisplay)
{
    const std::string usage = "usage: scenario-editor [--data DIR] [--trace] [SCENARIO]";
    const std::string hint = "; for headless use set QT_QPA_PLATFORM=offscreen";
    enum Stream { Out, Err };
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> environment;
        int status;
        Stream stream; // where the text goes; the other stream stays empty
        std::string firstLine;
        bool oneLine;
    };
    // Status 0 is an answer, 2 a wrong call and 1 a display that cannot be opened. The last two
    // rows expect the same line: a platform given by -platform is reported just like one from the
    // environment.
    const Case cases[] = {
        {{"--help"}, {}, 0, Out, usage, false},
        {{"--data", "D", "--version"}, {}, 0, Out, "scenario-editor " TARNOWYN_VERSION, true},
        {{"--bogus"}, {}, 2, Err, "scenario-editor: unknown option --bogus", false},
        {{"-platform", "offscreen", "a.scn", "b.scn"}, {}, 2, Err, "scenario-editor: one scenario at most, not also b.scn", false},
        {{}, {}, 1, Err, "scenario-editor: no display to open (DISPLAY and WAYLAND_DISPLAY are unset)" + hint, true},
        {{"a.scn"}, {"QT_QPA_PLATFORM="}, 1, Err, "scenario-editor: no display to open (DISPLAY and WAYLAND_DISPLAY are unset)" + hint, true},
        // Named, but nothing listens there: Qt gives up, and the editor says so.
        {{}, {"DISPLAY=:32767"}, 1, Err, "scenario-editor: could not open the display (DISPLAY=:32767)" + hint, true},
        {{}, {"QT_QPA_PLATFORM=no-such-platform"}, 1, Err,
         "scenario-editor: could not start the window system QT_QPA_PLATFORM=no-such-platform" + hint, true},
        {{"-platform", "no-such-platform"}, {}, 1, Err,
         "scenario-editor: could not start the window system QT_QPA_PLATFORM=no-such-platform" + hint, true},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& text : c.environment)
            shown += text + " ";
        shown += "scenario-editor";
        for (const std::string& arg : c.args)
            shown += " " + arg;
        SCOPED_TRACE(shown);

        const EditorRun run = RunEditor(c.args, c.environment);
        if (!run.exited) {
            ADD_FAILURE() << "ended by signal " << -run.status << "\n" << run.err;
            continue;
        }
        EXPECT_EQ(run.status, c.status);
        const std::string& text = c.stream == Out ? run.out : run.err;
        const std::string& other = c.stream == Out ? run.err : run.out;
        EXPECT_EQ(FirstLine(text), c.firstLine) << text;
        // A one-line answer has to match in full, line break included. A wrong call must also
        // print the usage; the break in front of the searched text keeps it on a line of its own
        // below the error.
        if (c.oneLine) {
            EXPECT_EQ(text, c.firstLine + "\n");
        } else if (c.status == 2) {
            EXPECT_NE(text.find("\n" + usage + "\n"), std::string::npos) << text;
        }
        EXPECT_EQ(other, "");
    }
}

} // namespace
