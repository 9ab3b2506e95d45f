#include "CommandLine.h"
#include "ScenarioOutput.h"
#include "StartedCore.h"

#include "base/DataPath.h"
#include "base/MessageBox.h"
#include "platform/HeadlessPlatform.h"
#include "script/DiagnosticLog.h"
#include "document/Game.h"
#include "shell/Startup.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct CScenarioOptions {
    std::string dataDirectory = ".";
    std::vector<std::string> inputs;
    std::string output; // empty: not given
    bool inPlace = false;
    bool strict = false;
    bool boxes = false;
};

// format: [--data DIR] [--strict] IN [-o OUT] | -i IN...
// check:  [--data DIR] [--boxes] IN...
// Answers false after printing the usage error.
bool ParseScenarioOptions(CCommandContext& context, const char* commandName, CScenarioOptions& options,
                          int& exitCode)
{
    const bool format = std::string(commandName) == "format";
    const CToolCommand& command = ToolCommandNamed(commandName);
    const auto fail = [&](const std::string& problem) {
        exitCode = UsageError(context.err, &command, problem);
        return false;
    };
    const std::vector<std::string>& args = context.args;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--data" && hasValue) {
            options.dataDirectory = args[++i];
        } else if (arg == "--strict" && format) {
            options.strict = true;
        } else if (arg == "-o" && format && hasValue) {
            options.output = args[++i];
        } else if (arg == "-i" && format) {
            options.inPlace = true;
        } else if (arg == "--boxes" && !format) {
            options.boxes = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return fail("unknown or incomplete option " + arg);
        } else {
            options.inputs.push_back(arg);
        }
    }
    if (options.inputs.empty())
        return fail("no input file");
    if (options.inPlace && !options.output.empty())
        return fail("-i rewrites each input in place and takes no -o");
    if (format && !options.inPlace && options.inputs.size() > 1)
        return fail("more than one input file (use -i to rewrite several in place)");
    return true;
}

// The file an input was read from, links followed, so that rewriting it in
// place replaces the file and not a link to it.
std::string InPlacePath(const std::string& input)
{
    const std::string path = CGame::ResolveScenarioPath(input);
    std::error_code error;
    const fs::path canonical = fs::weakly_canonical(path, error);
    return error ? AbsoluteUserPath(path) : canonical.string();
}

} // namespace

int RunFormatCommand(CCommandContext& context)
{
    CScenarioOptions options;
    int exitCode = kExitOk;
    if (!ParseScenarioOptions(context, "format", options, exitCode))
        return exitCode;

    CHeadlessPlatform platform(context.err);
    if (options.strict)
        platform.SetFallbackAnswer(BoxAnswer::Abort);
    CPlatformScope scope(platform);

    CStartedCore core(options.dataDirectory);
    bool failed = false;
    for (const std::string& input : options.inputs) {
        // Each input as File > Open gives it, from a clean state; one that
        // cannot be opened writes nothing.
        if (!core.game.OpenScenario(input)) {
            ReportCannotOpen(context.err, input);
            failed = true;
            continue;
        }
        bool saved = false;
        if (options.inPlace)
            saved = core.game.Save(InPlacePath(input));
        else if (!options.output.empty() && options.output != "-")
            saved = core.game.Save(AbsoluteUserPath(options.output));
        else
            saved = SaveToStream(core.game, context.out);
        failed = failed || !saved;
    }
    return failed ? kExitFailure : kExitOk;
}

int RunCheckCommand(CCommandContext& context)
{
    CScenarioOptions options;
    int exitCode = kExitOk;
    if (!ParseScenarioOptions(context, "check", options, exitCode))
        return exitCode;

    CHeadlessPlatform platform(nullptr);
    CPlatformScope scope(platform);
    // Every box shown becomes a diagnostic; check lists the errors, the
    // boxes' messages, and leaves the findings they sum up to the trace.
    const CDiagnosticLog log;

    // What was listed so far: boxes, or diagnostics.
    std::size_t listed = 0;
    const auto reported = [&] { return options.boxes ? platform.Shown().size() : log.Diagnostics().size(); };
    const auto list = [&](const std::string& file) {
        for (std::size_t i = listed; i < reported(); ++i) {
            if (options.boxes)
                std::fprintf(context.out, "%s\n", DescribeBox(platform.Shown()[i].box).c_str());
            else if (const CDiagnostic& found = log.Diagnostics()[i]; found.severity == CDiagnostic::Severity::Error)
                std::fprintf(context.out, "%s\n", found.Listed(file).c_str());
        }
        listed = reported();
        std::fflush(context.out);
    };

    CStartedCore core(options.dataDirectory);
    // Boxes of the data directory itself come once, before every input's.
    list(options.dataDirectory);
    bool failed = !platform.Shown().empty();
    for (const std::string& input : options.inputs) {
        const std::size_t before = platform.Shown().size();
        if (!core.game.OpenScenario(input)) {
            ReportCannotOpen(context.err, input);
            failed = true;
            listed = reported();
            continue;
        }
        list(input);
        failed = failed || platform.Shown().size() != before;
    }
    return failed ? kExitFailure : kExitOk;
}
