/*
 * Keeps the installed platform behind Platform() and gives CPlatform its screenless behaviour:
 * questions get no answer and the main window calls do nothing. SetPlatform changes the platform
 * and the box handler together. CPlatformScope builds on it, so nested scopes must end in reverse
 * order to restore the right one.
 */
#include "platform/Platform.h"

#include "platform/Dialog.h"
#include "platform/HeadlessPlatform.h"

#include <chrono>
#include <thread>
#include <string>

namespace {

CPlatform* installed = nullptr;

CPlatform& DefaultPlatform()
{
    // Built on the first call that finds nothing installed, then kept for later calls.
    static CHeadlessPlatform headless;
    return headless;
}

} // namespace

std::optional<std::string> CPlatform::AskFileName(const CFileRequest& /*request*/)
{
    return std::nullopt;
}

std::optional<std::size_t> CPlatform::AskChoice(const CChoiceRequest& /*request*/)
{
    return std::nullopt;
}

std::optional<std::string> CPlatform::AskFolder(const CFolderRequest& /*request*/)
{
    return std::nullopt;
}

std::optional<std::size_t> CPlatform::AskGoTo(const GoToSearch& /*search*/)
{
    return std::nullopt;
}

std::unique_ptr<CDialog> CPlatform::CreateDialog(const CDialogTemplate& layout, CDialog* parent,
                                                 IDialogHandler* handler)
{
    auto dialog = std::make_unique<CDialog>(layout, handler, parent);
    dialog->Initialise();
    return dialog;
}

int CPlatform::RunModalDialog(const CDialogTemplate& layout, IDialogHandler* handler)
{
    // Without a screen nobody can answer a modal dialog: it is cancelled.
    CDialog dialog(layout, handler);
    dialog.Initialise();
    // A dialog that ended during Initialise keeps its own result; one still open answers 0.
    return dialog.HasEnded() ? dialog.Result() : 0;
}

void CPlatform::CreateMainWindow(CMainWindow& /*window*/) {}

void CPlatform::ShowMainWindow(CMainWindow& /*window*/) {}

void CPlatform::Sleep(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

bool CPlatform::PumpEvents()
{
    // Nothing clears quitPosted, so after PostQuit this keeps answering false.
    return !quitPosted;
}

CPlatform& Platform()
{
    return installed != nullptr ? *installed : DefaultPlatform();
}

void SetPlatform(CPlatform* platform)
{
    installed = platform;
    // Null is passed on as it is; only Platform() puts the default in its place.
    SetBoxHandler(platform);
}

// The old pointer is read before the body replaces it; it may be null.
CPlatformScope::CPlatformScope(CPlatform& platform) : previous(installed)
{
    SetPlatform(&platform);
}

CPlatformScope::~CPlatformScope()
{
    SetPlatform(previous);
}

void InformationBox(const std::string& text, CWindow* owner)
{
    CMessageBox box;
    box.owner = owner;
    box.text = text;
    box.caption = "Information";
    box.buttons = BoxButtons::Ok;
    box.icon = BoxIcon::Information;
    Platform().MessageBox(box);
}
