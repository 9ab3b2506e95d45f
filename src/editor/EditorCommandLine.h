#pragma once

#include <cstdio>
#include <string>

// The editor's command line, read before the window system is touched: --help
// and --version must work where no display can be opened.
struct CEditorCommandLine {
    enum class Action { Run, Help, Version, Wrong };

    Action action = Action::Run;
    std::string dataDirectory; // empty: the default
    bool trace = false;
    std::string scenario;      // empty: none to open
    std::string problem;       // what was wrong, for Action::Wrong
    // Qt's own options stay on the command line for QApplication to read;
    // these two matter before it is made, and override the environment.
    std::string platform;      // -platform NAME
    std::string display;       // -display NAME
};

CEditorCommandLine ParseEditorCommandLine(int argc, const char* const* argv);

// Prints the usage text.
void PrintEditorUsage(std::FILE* stream);

// "scenario-editor VERSION", the build's project version.
std::string EditorVersionLine();

// The one line the editor prints before giving up on the window system, from
// the values of QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY (null when
// unset). NoDisplayNamed answers it only when nothing names a window system at
// all, so that the editor need not try; DisplayFailedLine answers it after an
// attempt failed.
std::string NoDisplayNamed(const char* platform, const char* display, const char* waylandDisplay);
std::string DisplayFailedLine(const char* platform, const char* display, const char* waylandDisplay);
