#include "base/DataPath.h"
#include "base/DebugTrace.h"
#include "qt/QtPlatform.h"
#include "shell/EditorMapFactory.h"
#include "shell/EditorShell.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

int Usage()
{
    std::fputs("usage: scenario-editor [--data DIR] [--trace] [SCENARIO]\n"
               "  --data DIR   the game's data directory (default: the current directory)\n"
               "  --trace      send the diagnostic log to standard error\n"
               "  SCENARIO     a scenario file to open at start, as File > Open would\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    std::string scenario;
    const QStringList arguments = QCoreApplication::arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        const std::string argument = arguments[i].toLocal8Bit().toStdString();
        if (argument == "--data" && i + 1 < arguments.size())
            SetDataDirectory(arguments[++i].toLocal8Bit().toStdString());
        else if (argument == "--trace")
            SetDebugTraceStream(stderr);
        else if (argument == "--help" || argument == "-h" || (!argument.empty() && argument[0] == '-'))
            return Usage();
        else if (scenario.empty())
            scenario = argument;
        else
            return Usage();
    }

    CQtPlatform platform;
    CPlatformScope scope(platform);
    CEditorShell shell;
    if (!shell.Start(CreateEditorMap))
        return 0;
    if (!scenario.empty())
        shell.OpenScenario(scenario);
    return shell.Run();
}
