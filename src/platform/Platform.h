#pragma once

#include "base/MessageBox.h"
#include "platform/Settings.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CDialog;
class CMainWindow;
class IDialogHandler;
struct CDialogTemplate;

// The seam between the editor and the machine it runs on. Everything that
// reaches the user outside the main window (message boxes, and later the file
// requests and the event loop) goes through the one CPlatform installed here,
// so that the command-line tool and the tests can answer boxes without a
// screen. The Qt implementation lives beside the editor's shell.

// A request for a file name: what the open and save dialogs show.
struct CFileRequest {
    bool save = false;
    std::string filterName;       // "Scenario Files (*.scn)"
    std::string pattern;          // "*.scn"
    std::string initialDirectory; // a real path
    std::string initialFileName;  // the name offered at first ("Sample Full.scn"), or none
    std::string defaultExtension; // "scn", added when the name has none
    // Opening takes only a file that exists. Replacing an existing file on
    // saving is the caller's question, asked in one place for every platform.
};

// A question answered by one of several named choices, as a box shows them:
// the first is the default, the last what closing the box means.
struct CChoiceRequest {
    std::string caption;
    std::string text;
    std::vector<std::string> choices; // "Choose a Folder...", "Quit"
};

// A request for a folder: what the folder dialog shows.
struct CFolderRequest {
    std::string caption;
    std::string initialDirectory; // a real path
};

// What the go-to prompt lists for the text typed so far: the texts of the
// results, best first.
using GoToSearch = std::function<std::vector<std::string>(const std::string& typed)>;

class CPlatform : public CBoxHandler {
public:
    // Asks for a file name; nothing when the user cancels.
    virtual std::optional<std::string> AskFileName(const CFileRequest& request);

    // Asks a question with named choices; answers the index of the one
    // chosen (closing the box chooses the last), nothing when no box can be
    // shown.
    virtual std::optional<std::size_t> AskChoice(const CChoiceRequest& request);

    // Asks for an existing folder; nothing when the user cancels.
    virtual std::optional<std::string> AskFolder(const CFolderRequest& request);

    // Asks what to go to: the user types, the list below shows what search
    // answers for the text after every change, and the user chooses a row.
    // Answers the row's index in the list the last search answered; nothing
    // when the user cancels.
    virtual std::optional<std::size_t> AskGoTo(const GoToSearch& search);

    // Creates a modeless dialog (a side-panel page; a sub-page inside parent)
    // and runs its initialisation before answering. The dialog starts hidden.
    virtual std::unique_ptr<CDialog> CreateDialog(const CDialogTemplate& layout, CDialog* parent,
                                                  IDialogHandler* handler);

    // Runs a modal dialog until it ends; answers its result.
    virtual int RunModalDialog(const CDialogTemplate& layout, IDialogHandler* handler);

    // Makes the main window's view, still hidden, before the window creates
    // its tabs: the first page needs its place in it.
    virtual void CreateMainWindow(CMainWindow& window);
    // Shows the main window (its view is the platform's).
    virtual void ShowMainWindow(CMainWindow& window);

    // The event loop, one pass at a time: Sleep, then PumpEvents, which
    // dispatches whatever is waiting and answers false once a quit was
    // posted (the loop then ends with QuitCode).
    // What is kept between runs; the base keeps it in memory only.
    virtual CSettings& Settings() { return memorySettings; }

    // Puts a text on the clipboard; the base keeps it in memory only.
    virtual void SetClipboardText(const std::string& text) { clipboard = text; }
    const std::string& ClipboardText() const { return clipboard; }

    virtual void Sleep(int milliseconds);
    virtual bool PumpEvents();
    void PostQuit(int code)
    {
        quitPosted = true;
        quitCode = code;
    }
    bool QuitPosted() const { return quitPosted; }
    int QuitCode() const { return quitCode; }

private:
    CSettings memorySettings;
    std::string clipboard;
    bool quitPosted = false;
    int quitCode = 0;
};

// The installed platform. Until SetPlatform is called this is a headless one
// that prints boxes to standard error and answers their default button.
CPlatform& Platform();

// Installs a platform (null restores the default one), which also becomes
// the box handler. The caller keeps ownership and must keep it alive while it
// is installed.
void SetPlatform(CPlatform* platform);

// Installs a platform for the lifetime of a scope, then restores the previous.
class CPlatformScope {
public:
    explicit CPlatformScope(CPlatform& platform);
    ~CPlatformScope();
    CPlatformScope(const CPlatformScope&) = delete;
    CPlatformScope& operator=(const CPlatformScope&) = delete;

private:
    CPlatform* previous;
};

// The plain information box: caption "Information", an OK button.
void InformationBox(const std::string& text, CWindow* owner = nullptr);
