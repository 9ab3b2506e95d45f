/*
 * Holds the table of subcommands with their help texts, prints help and usage messages, and
 * dispatches the command line. Control enters at RunScenarioTool, which takes the leading global
 * options, looks the next argument up in ToolCommands and hands the remaining ones to that entry's
 * run function, whose return value becomes the tool's exit status. The help printers walk the same
 * table, so a new entry shows up in both dispatch and help. The subcommands come back here for
 * UsageError, ReportCannotOpen and IsReadableFile, so that bad usage and inputs that do not open
 * are worded alike.
 */
#include "CommandLine.h"

#include "base/DebugTrace.h"
#include "base/ProgramVersion.h"
#include "document/Game.h"
#include "map/MapModeTable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// The modes of one scope, a line each: "  4 owned: the provinces the country owns".
std::string MapModeLines(MapModeScope scope)
{
    // Entries keep the order of MapModeTable. Each one ends in a line feed, so the caller can put
    // literal text straight after the block.
    std::string lines;
    for (const CMapModeEntry& mode : MapModeTable()) {
        if (mode.scope == scope)
            lines += "  " + std::to_string(mode.id) + " " + mode.word + ": " + mode.colouring + "\n";
    }
    return lines;
}

// The mode lists come from MapModeTable instead of being typed into the text, so a mode added
// there appears in the help of render.
const char* RenderDescription()
{
    // Must stay static: the command table stores only the character pointer returned below, and
    // that pointer has to outlive this call.
    static const std::string text =
        "Draw the world map of the data directory DIR as the editor shows it and\n"
        "write the picture of its map area, --size (default 608x544, each side\n"
        "1 to 4096), to OUT.png. --mode picks the map mode by number or name\n"
        "(default 1). Modes seen from the country TAG:\n" +
        MapModeLines(MapModeScope::OneCountry) +
        "Modes of the whole world, where the provinces of TAG stand out and the\n"
        "others are dimmed:\n" +
        MapModeLines(MapModeScope::WholeWorld) +
        "--centre the world pixel at the middle of the view (default\n"
        "11000,2300); --zoom the zoom level; --select the selected province;\n"
        "--scenario a scenario opened first (one that cannot be opened: exit\n"
        "status 1 and no picture). --decorations shows the landscape\n"
        "pictures of the province database (the editor does not show them).\n"
        "--units draws the icons of the armies and fleets of the country TAG over\n"
        "the map, as the editor's units page shows them.\n"
        "--world writes the whole world at the zoom level instead of one view.";
    return text.c_str();
}

} // namespace

// The order of the entries is the order of the general help, and the first entry is also what
// ToolCommandNamed falls back to. The strings are plain pointers, so anything put here that is not
// a literal must live as long as the program.
const std::vector<CToolCommand>& ToolCommands()
{
    // Built on the first call and kept from then on. The references and pointers to entries that
    // callers hold stay valid because the vector is const and is not resized later.
    static const std::vector<CToolCommand> commands = {
        {"tokens", "tokens FILE",
         "Print every token the script reader cuts FILE into, one per line, as\n"
         "LINE<TAB>TYPE<TAB>TEXT: LINE is the reader's line number after the token,\n"
         "TYPE the numeric token type, TEXT the token's text with \\ written \\\\,\n"
         "line feed \\n, carriage return \\r, tab \\t and other control or non-ASCII\n"
         "bytes as \\xHH. The last line, LINE<TAB>564<TAB>, marks the end of the file.",
         RunTokensCommand},
        {"format", "format [--data DIR] [--strict] {IN [-o OUT] | -i IN...}",
         "Open the scenario IN exactly as the editor's File > Open does, with the\n"
         "databases of the data directory DIR (default: the current directory), and\n"
         "save it exactly as Save does: to OUT, or to standard output when OUT is -\n"
         "or not given. -i rewrites each IN in place instead, one after the other,\n"
         "each opened from a clean state (through a temporary file: a failed save\n"
         "leaves the old file). Saving is a fixed point: formatting the output again\n"
         "gives the same bytes. Boxes go to standard error and are answered with\n"
         "their default button; --strict answers Abort instead (exit status 3 at the\n"
         "first box). An IN that cannot be opened (missing, a folder, unreadable) is\n"
         "named on standard error, nothing is written for it and the exit status is\n"
         "1; the other inputs are still formatted.",
         RunFormatCommand},
        {"check", "check [--data DIR] [--boxes] IN...",
         "Open each scenario IN as format does and print every message it shows to\n"
         "standard output, one per line: FILE:LINE: MESSAGE where the reader knows\n"
         "the statement (FILE as given, or an included file as the include names\n"
         "it), FILE: MESSAGE otherwise. --boxes prints each box as it shows instead\n"
         "(caption, then text). Several inputs print what separate runs print, one\n"
         "after the other (boxes of the data directory's start-up come once, first,\n"
         "named DIR). An IN that cannot be opened is named on standard error. Exit\n"
         "status 0 when no message was shown and every IN could be opened, 1\n"
         "otherwise.",
         RunCheckCommand},
        {"to-json", "to-json [--data DIR] [--raw] IN [-o OUT]",
         "Open the scenario IN as format does and write what Save would write as\n"
         "JSON (UTF-8) to OUT, or to standard output when OUT is - or not given:\n"
         "an object with header, globaldata and history, and the arrays province,\n"
         "cot, country and event of every such statement. A block of pairs is an\n"
         "object in its order, a key that repeats is KEY[] with the array of its\n"
         "values, any other block an array (a pair in it {\"=\": [KEY, VALUE]});\n"
         "whole numbers are integers, decimals numbers with a point, yes and no\n"
         "true and false, texts and bare words strings; a quoted text that reads\n"
         "as a keyword is {\"quoted\": TEXT}, a number in another form than Save's\n"
         "{\"number\": TEXT}, a reference {\"type\": T, \"id\": I}. This default is\n"
         "the editor's reading, so the JSON holds exactly what a saved file holds\n"
         "(a statement the editor refuses is not in it) and from-json of it gives\n"
         "the bytes of format.\n"
         "--raw writes the file's own value tree instead, nothing dropped and no\n"
         "data directory read: every statement as written, in file order, as one\n"
         "block in the same shape (an object when each key's statements come\n"
         "together, else an array of pairs), keys and words as spelled, numbers in\n"
         "their written form, and a quoted text that would read otherwise without\n"
         "its quotes {\"quoted\": TEXT}, so that a plain string is a bare word\n"
         "whenever it can be one; yes and no so spelled are true and false.\n"
         "Comments and layout are no part of it.",
         RunToJsonCommand},
        {"from-json", "from-json [--data DIR] [--raw] IN.json [-o OUT]",
         "Turn JSON as to-json writes it back into scenario text, open that as\n"
         "format does and save it as Save does, to OUT or to standard output (IN -\n"
         "reads standard input). --raw takes JSON as to-json --raw writes it and\n"
         "writes its statements as script text as they are, laid out as Save lays\n"
         "out blocks, without the editor's reading: from-json --raw of to-json --raw\n"
         "F gives F's statements and values again. JSON that is not valid, has a\n"
         "part of the wrong type, a key given twice in one object or a top-level key\n"
         "that is none of to-json's is named with its line or JSON path on standard\n"
         "error, exit status 1, and nothing is written.",
         RunFromJsonCommand},
        {"diff", "diff [--data DIR] [--json] A B",
         "Open the scenarios A and B as format does and print how B differs from A\n"
         "as the editor reads them, one difference per line: the object (a country\n"
         "by tag and name, a province or centre of trade by id and name, a treaty by\n"
         "kind, type and sides, the header, the global data, the events), the field\n"
         "and the old and the new value (\"ENG (England): badboy 6 -> 9\"), or the\n"
         "items a plain list lost and gained (\"ENG (England): owned provinces\n"
         "-603\"). Line ends, layout and statement order that reading does not keep\n"
         "make no difference. --json prints an array of {object, field, old, new}\n"
         "(or removed and added) instead. Exit status 0 when they are the same, 1\n"
         "when they differ, 2 when one cannot be read.",
         RunDiffCommand},
        {"render",
         "render [--data DIR] [--scenario FILE] [--mode MODE] [--country TAG] [--units TAG]\n"
         "         [--centre X,Y] [--zoom 0..2] [--select ID] [--size WxH] [--decorations]\n"
         "         [--world] -o OUT.png",
         RenderDescription(),
         RunRenderCommand},
        {"make-sample-data", "make-sample-data DIR",
         "Write a complete, self-consistent data directory for the editor into DIR\n"
         "(created when missing; relative to the current directory): text tables,\n"
         "databases, map tables, pictures, palettes, the scenario template\n"
         "(Scenarios\\Scenario Template) and a full sample scenario\n"
         "(Scenarios\\Sample Full.scn: 150 countries owning every land province,\n"
         "with units, loans, treaties, wars and centres of trade), all generated\n"
         "from a fixed seed, so every run writes the same bytes. One progress line\n"
         "per stage goes to standard error. The files are written beside DIR and\n"
         "moved in at the end, so a run that fails part way (a file that cannot be\n"
         "written, a full disk, a name taken by a folder) leaves DIR as it was:\n"
         "missing, or with its own files only. One line names what failed, and the\n"
         "exit status is 1.",
         RunMakeSampleDataCommand},
    };
    return commands;
}

// Lets a subcommand find its own entry for UsageError. The name must be spelled as in the table:
// the result is a reference and cannot say "not found", so an unknown name gets the first entry,
// and the usage line would then be that of another command.
const CToolCommand& ToolCommandNamed(const std::string& name)
{
    for (const CToolCommand& command : ToolCommands()) {
        if (name == command.name)
            return command;
    }
    // Relies on the table having at least one entry.
    return ToolCommands().front();
}

namespace {

// Prints text line by line with six blanks before each line. An empty text prints nothing, and a
// line feed at the very end adds no blank line, because the loop stops at the terminator right
// after it.
void PrintIndented(std::FILE* stream, const char* text)
{
    // For "ab\ncd" the first round prints "ab" and moves on by 3, past the line feed; the second
    // finds no line feed, prints "cd", moves on by 2 and stands on the terminator.
    while (*text != '\0') {
        const char* end = std::strchr(text, '\n');
        // The precision of %.*s is taken as an int, hence the casts. The last line has no line
        // feed and runs to the end of the string.
        const int length = end != nullptr ? static_cast<int>(end - text) : static_cast<int>(std::strlen(text));
        std::fprintf(stream, "      %.*s\n", length, text);
        // The line feed is stepped over only when there was one; adding 1 on the last line would
        // jump past the terminator and read beyond the text.
        text += length + (end != nullptr ? 1 : 0);
    }
}

// Answers COMMAND --help. A synopsis may span several lines, as that of render does; its
// continuation lines carry their own indentation and are printed as they stand.
void PrintCommandHelp(std::FILE* stream, const CToolCommand& command)
{
    std::fprintf(stream, "usage: scenario-tool %s\n\n", command.synopsis);
    PrintIndented(stream, command.description);
}

// Matches the exact word at any position, even where a command would take it as the value of an
// option: "format -o --help" shows the help and formats nothing.
bool AsksForHelp(const std::vector<std::string>& args)
{
    return std::find(args.begin(), args.end(), "--help") != args.end();
}

} // namespace

// The command list is generated from the table, while the global options are fixed text here. An
// option added to the loop of RunScenarioTool has to be added to this text by hand.
void PrintHelp(std::FILE* stream)
{
    std::fputs("usage: scenario-tool [--trace] COMMAND [ARGUMENTS]\n"
               "\n"
               "Works on the game's script and data files from the command line.\n"
               "Message boxes are printed to standard error and answered with their\n"
               "default button.\n"
               "\n"
               "Options:\n"
               "  --trace     send the diagnostic log to standard error\n"
               "              (the environment variable TARNOWYN_TRACE=1 does the same)\n"
               "  --help      show this text (COMMAND --help: that command's text)\n"
               "  --version   show the version of the build\n"
               "\n"
               "Commands:\n",
               stream);
    // Same layout as for a single command, but with the synopsis indented by two blanks and the
    // description by six below it.
    for (const CToolCommand& command : ToolCommands()) {
        std::fprintf(stream, "  %s\n", command.synopsis);
        PrintIndented(stream, command.description);
    }
    std::fputs("\nExit status: 0 success, 1 failure, 2 wrong usage, 3 a box answered Abort.\n", stream);
}

// Returns the exit status as well as printing, so that a caller can report and leave in one
// statement. With an empty problem only the usage line is printed.
int UsageError(std::FILE* stream, const CToolCommand* command, const std::string& problem)
{
    if (!problem.empty())
        std::fprintf(stream, "scenario-tool: %s\n", problem.c_str());
    // Null stands for an error found before a command was known, such as a bad global option or an
    // unknown command name.
    if (command != nullptr)
        std::fprintf(stream, "usage: scenario-tool %s\n", command->synopsis);
    else
        std::fputs("usage: scenario-tool [--trace] COMMAND [ARGUMENTS]  (see --help)\n", stream);
    return kExitUsage;
}

// Called after an open has failed. It looks at the path again only to word the reason; setting the
// exit status is left to the caller.
void ReportCannotOpen(std::FILE* stream, const std::string& name)
{
    namespace fs = std::filesystem;
    // The file system is asked about the resolved path, while the message below repeats the name
    // as it was given.
    const fs::path path = CGame::ResolveScenarioPath(name);
    // With an error_code the query reports trouble in its result instead of throwing.
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // Stays in force for a regular file that would not open, and for a path whose status could not
    // be found out.
    const char* why = "cannot be read";
    // Tested without looking at error, because a missing file may set the error code as well as
    // the not_found type.
    if (status.type() == fs::file_type::not_found)
        why = "no such file";
    else if (status.type() == fs::file_type::directory)
        why = "is a folder";
    else if (!error && status.type() != fs::file_type::regular)
        why = "not a regular file";
    std::fprintf(stream, "scenario-tool: cannot open %s: %s\n", name.c_str(), why);
}

// Tries the file by opening it, since the file type alone says nothing about permission to read.
bool IsReadableFile(const std::string& path)
{
    // The type is checked before fopen because some systems let a folder be opened for reading and
    // fail only at the first read, and because opening a named pipe could wait for a writer.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    std::fclose(file);
    return true;
}

// Help and version go to out with status 0; complaints go to err with the usage status.
int RunScenarioTool(int argc, char** argv, std::FILE* out, std::FILE* err)
{
    // Starts at 1 because argv[0] is the program's own name.
    int index = 1;
    // Only arguments in front of the command count as global options; the first one not starting
    // with two dashes is the command name, even "-x". The second character is read only when the
    // first is a dash, so an empty argument is not read past its end.
    for (; index < argc && argv[index][0] == '-' && argv[index][1] == '-'; ++index) {
        const std::string option = argv[index];
        // Options act in the order they are met: "--help --bogus" prints the help and never gets
        // to the unknown option.
        if (option == "--help") {
            PrintHelp(out);
            return kExitOk;
        }
        if (option == "--version") {
            std::fprintf(out, "scenario-tool %s\n", ProgramVersion());
            return kExitOk;
        }
        // Switched on before any command runs, so that the log covers the whole command. Written
        // after the command name, --trace is one of that command's own arguments.
        if (option == "--trace") {
            SetDebugTraceStream(err);
            continue;
        }
        return UsageError(err, nullptr, "unknown option " + option);
    }
    // Reached with no arguments at all, or with global options only: for "--trace" alone index and
    // argc are both 2.
    if (index >= argc)
        return UsageError(err, nullptr, "no command given");

    const std::string name = argv[index];
    for (const CToolCommand& command : ToolCommands()) {
        if (name == command.name) {
            CCommandContext context;
            // For "scenario-tool --trace format a.scn" index is 2 and the command receives just
            // "a.scn".
            context.args.assign(argv + index + 1, argv + argc);
            // Answered here, before the command parses anything, so no command has to know --help,
            // and wrong arguments beside it do not matter.
            if (AsksForHelp(context.args)) {
                PrintCommandHelp(out, command);
                return kExitOk;
            }
            context.out = out;
            context.err = err;
            return command.run(context);
        }
    }
    return UsageError(err, nullptr, "unknown command " + name);
}
