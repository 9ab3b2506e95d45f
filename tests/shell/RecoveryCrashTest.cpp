// An editor killed with unsaved edits loses none of them: the editor's shell
// (in a helper process on the sample data) makes edits and waits for its
// recovery file, is killed with SIGKILL, and started again restores exactly
// the edited document.
#include "support/TestFiles.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kGiveUpSeconds = 180;

pid_t StartHelper(const std::vector<std::string>& args, int* outputPipe)
{
    std::vector<std::string> command = {TARNOWYN_RECOVERY_HELPER_PATH};
    command.insert(command.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : command)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    *outputPipe = pipeEnds[0];
    return spawned == 0 ? pid : -1;
}

// What the helper prints until `until` (or its end, or the time is up).
std::string ReadUntil(int pipe, const std::string& until)
{
    std::string text;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(kGiveUpSeconds);
    while (text.find(until) == std::string::npos && std::chrono::steady_clock::now() < giveUp) {
        pollfd waiting{pipe, POLLIN, 0};
        if (poll(&waiting, 1, 1000) <= 0)
            continue;
        char chunk[256];
        const ssize_t got = read(pipe, chunk, sizeof chunk);
        if (got <= 0)
            break;
        text.append(chunk, static_cast<std::size_t>(got));
    }
    return text;
}

int WaitFor(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

TEST(RecoveryAfterAKill, TheEditedDocumentComesBackExactly)
{
    CTempDir dir;
    const std::string data = TARNOWYN_SAMPLE_DATA_DIR;
    const std::string recovery = dir.Path() + "/recovery";
    const std::string expected = dir.Path() + "/expected.scn";
    const std::string restored = dir.Path() + "/restored.scn";

    int output = -1;
    const pid_t editor = StartHelper({"edit", data, recovery, expected}, &output);
    ASSERT_GT(editor, 0);
    const std::string said = ReadUntil(output, "recovery written\n");
    close(output);
    // Killed whether or not it got there: the test must not leave it running.
    kill(editor, SIGKILL);
    const int status = WaitFor(editor);
    ASSERT_NE(said.find("recovery written\n"), std::string::npos) << said;
    EXPECT_NE(said.find("steps 3\n"), std::string::npos) << said;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(recovery))
        files += entry.path().extension() == ".scn" ? 1 : 0;
    EXPECT_EQ(files, 1);

    const pid_t again = StartHelper({"restore", data, recovery, restored}, &output);
    ASSERT_GT(again, 0);
    const std::string shown = ReadUntil(output, "saved yes\n");
    close(output);
    const int restoreStatus = WaitFor(again);
    ASSERT_TRUE(WIFEXITED(restoreStatus) && WEXITSTATUS(restoreStatus) == 0) << shown;
    EXPECT_NE(shown.find("box Recover unsaved changes -> Yes\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("title *"), std::string::npos) << shown; // unsaved until saved
    EXPECT_NE(shown.find("steps 1\n"), std::string::npos) << shown; // an undo goes back to the file
    EXPECT_NE(shown.find("saved yes\n"), std::string::npos) << shown;

    const std::string edited = ReadWholeFile(expected);
    ASSERT_FALSE(edited.empty());
    EXPECT_NE(edited, ReadWholeFile(data + "/Scenarios/Sample Full.scn"));
    EXPECT_TRUE(ReadWholeFile(restored) == edited) << "the restored document differs from the edited one";
    // A clean save removes the recovery file.
    EXPECT_TRUE(std::filesystem::is_empty(recovery));
}

} // namespace
