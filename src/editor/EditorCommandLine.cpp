/*
 * Turns the program's arguments into one CEditorCommandLine and words the lines the editor prints
 * about usage, version and display failures. ParseEditorCommandLine walks the arguments once, left
 * to right, and stops at the first help, version or bad argument, so the earliest of these
 * decides. Qt's options are recognised through a table, and only the platform and display values
 * are kept. The display messages are built from values the caller passes in, so the environment is
 * not read here.
 */
#include "editor/EditorCommandLine.h"

#include "base/ProgramVersion.h"

#include <utility>

namespace {

// A variable set to an empty string counts as unset, the same as null.
bool IsSet(const char* value)
{
    return value != nullptr && value[0] != '\0';
}

const char kHeadlessHint[] = "; for headless use set QT_QPA_PLATFORM=offscreen";

// The options QGuiApplication and QApplication document, in one or two
// dashes; the editor passes them over (and the value after those that take one).
struct CQtOption {
    const char* name;
    bool takesValue;
};
// Names stand without dashes. With takesValue false, the word after an option is read as an
// argument of its own, so a wrong flag would turn a value into the scenario.
const CQtOption kQtOptions[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true}, {"session", true},
    {"display", true}, {"geometry", true}, {"style", true}, {"stylesheet", true},
    {"reverse", false}, {"widgetcount", false},
};

// The whole rest after the dashes must equal a name: -platform and --platform match,
// -platform=offscreen does not. The argument must hold at least one character; a bare -- leaves an
// empty rest, which matches no name.
const CQtOption* FindQtOption(const std::string& argument)
{
    const std::size_t dashes = argument.rfind("--", 0) == 0 ? 2 : 1;
    for (const CQtOption& option : kQtOptions) {
        if (argument.compare(dashes, std::string::npos, option.name) == 0)
            return &option;
    }
    return nullptr;
}

// Starts from a fresh result, so whatever was gathered before the bad argument is dropped. The
// problem carries no program name because main prints it in front.
CEditorCommandLine Wrong(std::string problem)
{
    CEditorCommandLine line;
    line.action = CEditorCommandLine::Action::Wrong;
    line.problem = std::move(problem);
    return line;
}

} // namespace

CEditorCommandLine ParseEditorCommandLine(int argc, const char* const* argv)
{
    CEditorCommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            line.action = CEditorCommandLine::Action::Help;
            return line;
        }
        if (argument == "--version") {
            line.action = CEditorCommandLine::Action::Version;
            return line;
        }
        if (argument == "--data") {
            if (i + 1 >= argc)
                return Wrong("--data needs a directory");
            // Stepping i past the directory keeps it from being parsed itself: in "--data --help"
            // the directory is "--help". A repeated --data replaces the earlier one.
            line.dataDirectory = argv[++i];
        } else if (argument == "--trace") {
            line.trace = true;
        } else if (argument.size() > 1 && argument[0] == '-') {
            const CQtOption* option = FindQtOption(argument);
            if (option == nullptr)
                return Wrong("unknown option " + argument);
            if (option->takesValue) {
                if (i + 1 >= argc)
                    return Wrong(argument + " needs a value");
                // The value is stepped over for every option that takes one, even when it is not
                // kept, or it would be taken for the scenario.
                const std::string value = argv[++i];
                if (std::string(option->name) == "platform")
                    line.platform = value;
                else if (std::string(option->name) == "display")
                    line.display = value;
            }
        } else if (line.scenario.empty()) {
            line.scenario = argument;
        } else {
            return Wrong("one scenario at most, not also " + argument);
        }
    }
    return line;
}

void PrintEditorUsage(std::FILE* stream)
{
    std::fputs("usage: scenario-editor [--data DIR] [--trace] [SCENARIO]\n"
               "       scenario-editor --help | --version\n"
               "  --data DIR   the game's data directory (default: the current directory when\n"
               "               it holds the game's tables, else the one the editor last\n"
               "               started with; with neither the editor asks for a folder\n"
               "               or makes the sample world)\n"
               "  --trace      send the diagnostic log to standard error\n"
               "  SCENARIO     a scenario file to open at start, as File > Open would\n"
               "Qt's own options (-platform NAME, -style NAME, ...) are passed on to it.\n"
               "Without a display, set QT_QPA_PLATFORM=offscreen (or give -platform offscreen).\n",
               stream);
}

std::string EditorVersionLine()
{
    return std::string("scenario-editor ") + ProgramVersion();
}

std::string NoDisplayNamed(const char* platform, const char* display, const char* waylandDisplay)
{
    if (IsSet(platform) || IsSet(display) || IsSet(waylandDisplay))
        return {};
    return std::string("scenario-editor: no display to open (DISPLAY and WAYLAND_DISPLAY are unset)") + kHeadlessHint;
}

// A set platform is reported alone, since it was the one asked for; otherwise the set displays are
// joined, as in "DISPLAY=:0, WAYLAND_DISPLAY=wayland-0". main builds this line before the attempt,
// so that it is ready if Qt's start-up fails.
std::string DisplayFailedLine(const char* platform, const char* display, const char* waylandDisplay)
{
    if (IsSet(platform)) {
        const std::string name = platform;
        return "scenario-editor: could not start the window system QT_QPA_PLATFORM=" + name +
               (name == "offscreen" ? "" : kHeadlessHint);
    }
    std::string names;
    if (IsSet(display))
        names = std::string("DISPLAY=") + display;
    if (IsSet(waylandDisplay))
        names += (names.empty() ? "" : ", ") + std::string("WAYLAND_DISPLAY=") + waylandDisplay;
    // Reached only with all three unset, the one case where NoDisplayNamed answers a line rather
    // than an empty string.
    if (names.empty())
        return NoDisplayNamed(platform, display, waylandDisplay);
    return "scenario-editor: could not open the display (" + names + ")" + kHeadlessHint;
}
