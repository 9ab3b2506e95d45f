#include "base/DataPath.h"
#include "base/DebugTrace.h"
#include "document/RecoveryFolder.h"
#include "editor/EditorCommandLine.h"
#include "qt/QtPlatform.h"
#include "qt/QtSettings.h"
#include "shell/EditorMapFactory.h"
#include "sampledata/SampleDataWriter.h"
#include "shell/DataDirectoryChoice.h"
#include "shell/DataDirectoryQuestion.h"
#include "shell/EditorShell.h"
#include "shell/InterfaceSize.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

// Holds back what Qt says while QApplication opens the window system. When
// that fails Qt ends with a fatal message and an abort, after advice about
// reinstalling that does not fit; the editor prints its own line instead and
// leaves with status 1. When it succeeds the messages go out as usual.
class CWindowSystemOpening {
public:
    CWindowSystemOpening(std::string failureLine, bool trace)
    {
        const std::lock_guard lock(mutex);
        failure = std::move(failureLine);
        showHeld = trace;
        previous = qInstallMessageHandler(Hold);
    }
    ~CWindowSystemOpening() { Succeeded(); }
    CWindowSystemOpening(const CWindowSystemOpening&) = delete;
    CWindowSystemOpening& operator=(const CWindowSystemOpening&) = delete;

    void Succeeded()
    {
        std::vector<CMessage> messages;
        {
            const std::lock_guard lock(mutex);
            if (!installed)
                return;
            installed = false;
            qInstallMessageHandler(previous);
            messages.swap(held);
        }
        for (const CMessage& message : messages) {
            const QMessageLogContext context(message.file, message.line, message.function, message.category);
            qt_message_output(message.type, context, message.text);
        }
    }

private:
    // The context's strings are Qt's literals and outlive the message.
    struct CMessage {
        QtMsgType type;
        const char* file;
        int line;
        const char* function;
        const char* category;
        QString text;
    };

    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        const std::lock_guard lock(mutex);
        if (type != QtFatalMsg) {
            held.push_back({type, context.file, context.line, context.function, context.category, text});
            return;
        }
        if (showHeld) {
            for (const CMessage& message : held)
                std::fprintf(stderr, "%s\n", message.text.toLocal8Bit().constData());
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        }
        std::fprintf(stderr, "%s\n", failure.c_str());
        std::fflush(stderr);
        // Qt would abort on return. Nothing has been started that needs an
        // orderly end, so the process leaves at once rather than run exit
        // handlers in the middle of Qt's start-up.
        std::_Exit(1);
    }

    static inline std::mutex mutex;
    static inline std::vector<CMessage> held;
    static inline std::string failure;
    static inline bool showHeld = false;
    static inline QtMessageHandler previous = nullptr;
    bool installed = true;
};

const char* FirstSet(const std::string& fromCommandLine, const char* variable)
{
    return fromCommandLine.empty() ? std::getenv(variable) : fromCommandLine.c_str();
}

// The sample world as make-sample-data writes it, its progress unseen.
CResult WriteSampleWorld(const std::string& directory)
{
    CSampleDataWriter writer(nullptr);
    return writer.Write(directory);
}

// The interface size chosen in the View menu becomes the window system's
// scale factor, unless the user's environment already names one.
void ApplyInterfaceSize(const CSettings& settings)
{
    const char* factor = kInterfaceSizes[ChosenInterfaceSize(settings)].factor;
    if (*factor != '\0' && std::getenv("QT_SCALE_FACTOR") == nullptr)
        setenv("QT_SCALE_FACTOR", factor, 1);
}

} // namespace

int main(int argc, char** argv)
{
    const CEditorCommandLine line = ParseEditorCommandLine(argc, argv);
    std::string dataDirectory;
    switch (line.action) {
    case CEditorCommandLine::Action::Help:
        PrintEditorUsage(stdout);
        return 0;
    case CEditorCommandLine::Action::Version:
        std::printf("%s\n", EditorVersionLine().c_str());
        return 0;
    case CEditorCommandLine::Action::Wrong:
        std::fprintf(stderr, "scenario-editor: %s\n", line.problem.c_str());
        PrintEditorUsage(stderr);
        return 2;
    case CEditorCommandLine::Action::Run:
        break;
    }

    const char* platform = FirstSet(line.platform, "QT_QPA_PLATFORM");
    const char* display = FirstSet(line.display, "DISPLAY");
    const char* waylandDisplay = std::getenv("WAYLAND_DISPLAY");
    const std::string noDisplay = NoDisplayNamed(platform, display, waylandDisplay);
    if (!noDisplay.empty()) {
        std::fprintf(stderr, "%s\n", noDisplay.c_str());
        return 1;
    }

    if (line.trace)
        SetDebugTraceStream(stderr);
    // Read before the window system starts: the interface size is its scale
    // factor.
    {
        const CQtSettings settings;
        dataDirectory = ChooseDataDirectory(line.dataDirectory, settings);
        ApplyInterfaceSize(settings);
    }

    CWindowSystemOpening opening(DisplayFailedLine(platform, display, waylandDisplay), line.trace);
    QApplication application(argc, argv);
    opening.Succeeded();

    CQtPlatform qtPlatform;
    CPlatformScope scope(qtPlatform);
    // Started from the menu, with no data named and the home folder as the
    // working directory: the user says where the data is, on screen.
    if (dataDirectory.empty()) {
        std::optional<std::string> asked = AskForDataDirectory(SampleWorldFolder(), WriteSampleWorld);
        if (!asked)
            return 0;
        dataDirectory = std::move(*asked);
    }
    SetDataDirectory(dataDirectory);
    CEditorShell shell;
    if (!shell.Start(CreateEditorMap))
        return 0;
    RememberDataDirectory(qtPlatform.Settings(), DataDirectory());
    shell.EnableRecovery(CRecoveryFolder::DefaultPath());
    shell.OpenAtStart(line.scenario);
    return shell.Run();
}
