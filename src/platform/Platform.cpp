#include "platform/Platform.h"

#include "platform/Dialog.h"
#include "platform/HeadlessPlatform.h"

#include <chrono>
#include <csignal>
#include <thread>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

CPlatform* installed = nullptr;

CPlatform& DefaultPlatform()
{
    static CHeadlessPlatform headless;
    return headless;
}

bool DebuggerAttached()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("TracerPid:", 0) == 0)
            return std::atoi(line.c_str() + 10) != 0;
    }
    return false;
}

} // namespace

BoxAnswer CMessageBox::DefaultAnswer() const
{
    static const BoxAnswer kOk[] = {BoxAnswer::Ok};
    static const BoxAnswer kOkCancel[] = {BoxAnswer::Ok, BoxAnswer::Cancel};
    static const BoxAnswer kAri[] = {BoxAnswer::Abort, BoxAnswer::Retry, BoxAnswer::Ignore};
    static const BoxAnswer kYnc[] = {BoxAnswer::Yes, BoxAnswer::No, BoxAnswer::Cancel};
    static const BoxAnswer kYesNo[] = {BoxAnswer::Yes, BoxAnswer::No};
    static const BoxAnswer kRetryCancel[] = {BoxAnswer::Retry, BoxAnswer::Cancel};

    const BoxAnswer* answers = kOk;
    int count = 1;
    switch (buttons) {
    case BoxButtons::Ok: answers = kOk; count = 1; break;
    case BoxButtons::OkCancel: answers = kOkCancel; count = 2; break;
    case BoxButtons::AbortRetryIgnore: answers = kAri; count = 3; break;
    case BoxButtons::YesNoCancel: answers = kYnc; count = 3; break;
    case BoxButtons::YesNo: answers = kYesNo; count = 2; break;
    case BoxButtons::RetryCancel: answers = kRetryCancel; count = 2; break;
    }
    const int index = defaultButton >= 0 && defaultButton < count ? defaultButton : 0;
    return answers[index];
}

const char* BoxAnswerName(BoxAnswer answer)
{
    switch (answer) {
    case BoxAnswer::Ok: return "OK";
    case BoxAnswer::Cancel: return "Cancel";
    case BoxAnswer::Abort: return "Abort";
    case BoxAnswer::Retry: return "Retry";
    case BoxAnswer::Ignore: return "Ignore";
    case BoxAnswer::Yes: return "Yes";
    case BoxAnswer::No: return "No";
    }
    return "?";
}

const char* BoxButtonsName(BoxButtons buttons)
{
    switch (buttons) {
    case BoxButtons::Ok: return "OK";
    case BoxButtons::OkCancel: return "OK/Cancel";
    case BoxButtons::AbortRetryIgnore: return "Abort/Retry/Ignore";
    case BoxButtons::YesNoCancel: return "Yes/No/Cancel";
    case BoxButtons::YesNo: return "Yes/No";
    case BoxButtons::RetryCancel: return "Retry/Cancel";
    }
    return "?";
}

std::optional<std::string> CPlatform::AskFileName(const CFileRequest& /*request*/)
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
    return dialog.HasEnded() ? dialog.Result() : 0;
}

void CPlatform::ShowMainWindow(CMainWindow& /*window*/) {}

void CPlatform::Sleep(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

bool CPlatform::PumpEvents()
{
    return !quitPosted;
}

void CPlatform::ExitProcess(int code)
{
    std::fflush(nullptr);
    std::_Exit(code);
}

void CPlatform::DebugBreak()
{
    if (DebuggerAttached())
        std::raise(SIGTRAP);
}

CPlatform& Platform()
{
    return installed != nullptr ? *installed : DefaultPlatform();
}

void SetPlatform(CPlatform* platform)
{
    installed = platform;
}

CPlatformScope::CPlatformScope(CPlatform& platform) : previous(installed)
{
    installed = &platform;
}

CPlatformScope::~CPlatformScope()
{
    installed = previous;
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
