#pragma once

#include <cstdio>
#include <string>
#include <vector>

// What every subcommand of scenario-tool receives: its own arguments (after
// the subcommand's name) and the streams it prints to.
struct CCommandContext {
    std::vector<std::string> args;
    std::FILE* out = stdout;
    std::FILE* err = stderr;
};

using CommandFunction = int (*)(CCommandContext& context);

struct CToolCommand {
    const char* name;
    const char* synopsis;    // "tokens FILE"
    const char* description; // one or more lines for --help
    CommandFunction run;
};

// Exit codes shared by the subcommands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// The subcommands, in the order --help lists them.
const std::vector<CToolCommand>& ToolCommands();

// The subcommand of that name (every caller names one of the table's).
const CToolCommand& ToolCommandNamed(const std::string& name);

// Prints the whole help text.
void PrintHelp(std::FILE* stream);

// Prints "usage: ..." for one command (or the general usage for null) to
// stream and answers kExitUsage.
int UsageError(std::FILE* stream, const CToolCommand* command, const std::string& problem);

// Prints "scenario-tool: cannot open NAME: WHY" for a scenario input that
// could not be opened (NAME as the user wrote it; WHY: it does not exist, is
// a folder, is not a regular file, or cannot be read).
void ReportCannotOpen(std::FILE* stream, const std::string& name);

// Whether path names a regular file this process may read.
bool IsReadableFile(const std::string& path);

// Runs the tool on argv (global options, then a subcommand and its arguments).
int RunScenarioTool(int argc, char** argv, std::FILE* out, std::FILE* err);

// The subcommands.
int RunTokensCommand(CCommandContext& context);
int RunFormatCommand(CCommandContext& context);
int RunCheckCommand(CCommandContext& context);
int RunRenderCommand(CCommandContext& context);
int RunMakeSampleDataCommand(CCommandContext& context);
int RunToJsonCommand(CCommandContext& context);
int RunFromJsonCommand(CCommandContext& context);
int RunDiffCommand(CCommandContext& context);
