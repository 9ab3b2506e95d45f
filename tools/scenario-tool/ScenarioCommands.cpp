#include "CommandLine.h"

#include "data/CountryDatabase.h"
#include "base/DataPath.h"
#include "platform/HeadlessPlatform.h"
#include "document/Game.h"
#include "shell/Startup.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct CScenarioOptions {
    std::string dataDirectory = ".";
    std::string input;
    std::string output = "-";
    bool strict = false;
};

const CToolCommand& FindCommand(const char* name)
{
    for (const CToolCommand& command : ToolCommands()) {
        if (std::string(name) == command.name)
            return command;
    }
    return ToolCommands().front();
}

// Parses [--data DIR] [--strict] IN [-o OUT] (the last two only for commands
// that write). Answers false after printing the usage error.
bool ParseScenarioOptions(CCommandContext& context, const char* commandName, bool takesOutput,
                          CScenarioOptions& options, int& exitCode)
{
    const CToolCommand& command = FindCommand(commandName);
    const std::vector<std::string>& args = context.args;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--data" && hasValue) {
            options.dataDirectory = args[++i];
        } else if (arg == "--strict" && takesOutput) {
            options.strict = true;
        } else if (arg == "-o" && takesOutput && hasValue) {
            options.output = args[++i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            exitCode = UsageError(context.err, &command, "unknown or incomplete option " + arg);
            return false;
        } else if (options.input.empty()) {
            options.input = arg;
        } else {
            exitCode = UsageError(context.err, &command, "more than one input file");
            return false;
        }
    }
    if (options.input.empty()) {
        exitCode = UsageError(context.err, &command, "no input file");
        return false;
    }
    return true;
}

// An output path the user typed is relative to where the tool runs, not to
// the data directory.
std::string AbsoluteUserPath(const std::string& path)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    return error ? path : absolute.string();
}

// The editor's start-up, then File > Open on the input.
void OpenAsTheEditorDoes(CGame& game, const CScenarioOptions& options)
{
    SetDataDirectory(options.dataDirectory);
    LoadStartupData();
    LoadCountryDatabase();
    game.Clear();
    game.SetFileName(options.input);
    game.Open();
}

bool CopyFileTo(const std::string& path, std::FILE* out)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return in.good() || in.eof() ? std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() : false;
}

} // namespace

int RunFormatCommand(CCommandContext& context)
{
    CScenarioOptions options;
    int exitCode = kExitOk;
    if (!ParseScenarioOptions(context, "format", true, options, exitCode))
        return exitCode;

    CHeadlessPlatform platform(context.err);
    if (options.strict)
        platform.SetFallbackAnswer(BoxAnswer::Abort);
    CPlatformScope scope(platform);

    CGame game;
    OpenAsTheEditorDoes(game, options);

    if (options.output != "-") {
        const bool saved = game.Save(AbsoluteUserPath(options.output));
        ReleaseStartupData();
        return saved ? kExitOk : kExitFailure;
    }
    // Standard output: saved as a file is, then copied out.
    const std::string temporary =
        (fs::temp_directory_path() / ("scenario-tool-" + std::to_string(getpid()) + ".scn")).string();
    const bool saved = game.Save(temporary) && CopyFileTo(temporary, context.out);
    std::remove(temporary.c_str());
    ReleaseStartupData();
    return saved && std::fflush(context.out) == 0 ? kExitOk : kExitFailure;
}

int RunCheckCommand(CCommandContext& context)
{
    CScenarioOptions options;
    int exitCode = kExitOk;
    if (!ParseScenarioOptions(context, "check", false, options, exitCode))
        return exitCode;

    CHeadlessPlatform platform(nullptr);
    CPlatformScope scope(platform);

    CGame game;
    OpenAsTheEditorDoes(game, options);
    ReleaseStartupData();

    for (const CHeadlessPlatform::CShownBox& shown : platform.Shown())
        std::fprintf(context.out, "%s\n", DescribeBox(shown.box).c_str());
    return platform.Shown().empty() ? kExitOk : kExitFailure;
}
