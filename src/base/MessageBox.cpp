/*
 * Routes message boxes to the handler in force, or to one that prints them on standard error and
 * takes the default answer when none is installed. Stacked handlers form a chain: each remembers
 * the handler it found, puts itself in front and restores the other when destroyed, so they must
 * end in the reverse order of their creation. The installed pointer is shared by the whole
 * process, has no lock and does not own its handler.
 */
#include "base/MessageBox.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

class CStandardErrorBoxes final : public CBoxHandler {
public:
    BoxAnswer MessageBox(const CMessageBox& box) override
    {
        const BoxAnswer answer = box.DefaultAnswer();
        std::fprintf(stderr, "%s [%s -> %s]\n", DescribeBox(box).c_str(), BoxButtonsName(box.buttons),
                     BoxAnswerName(answer));
        std::fflush(stderr);
        return answer;
    }
};

CBoxHandler* installed = nullptr;

bool DebuggerAttached()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // "TracerPid:" is 10 characters long and atoi skips the blanks after it; a process id of 0
        // means that nobody traces this process. If the file cannot be read, the answer is false.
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
    static const BoxAnswer kSdc[] = {BoxAnswer::Save, BoxAnswer::Discard, BoxAnswer::Cancel};
    static const BoxAnswer kAiia[] = {BoxAnswer::Abort, BoxAnswer::Ignore, BoxAnswer::IgnoreAll};

    const BoxAnswer* answers = kOk;
    int count = 1;
    switch (buttons) {
    case BoxButtons::Ok: answers = kOk; count = 1; break;
    case BoxButtons::OkCancel: answers = kOkCancel; count = 2; break;
    case BoxButtons::AbortRetryIgnore: answers = kAri; count = 3; break;
    case BoxButtons::YesNoCancel: answers = kYnc; count = 3; break;
    case BoxButtons::YesNo: answers = kYesNo; count = 2; break;
    case BoxButtons::RetryCancel: answers = kRetryCancel; count = 2; break;
    case BoxButtons::SaveDiscardCancel: answers = kSdc; count = 3; break;
    case BoxButtons::AbortIgnoreIgnoreAll: answers = kAiia; count = 3; break;
    }
    // An index outside the button set falls back to the first button. For Abort/Retry/Ignore, 2
    // gives Ignore, while 3 or -1 gives Abort.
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
    case BoxAnswer::Save: return "Save";
    case BoxAnswer::Discard: return "Discard";
    case BoxAnswer::IgnoreAll: return "Ignore All";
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
    case BoxButtons::SaveDiscardCancel: return "Save/Discard/Cancel";
    case BoxButtons::AbortIgnoreIgnoreAll: return "Abort/Ignore/Ignore All";
    }
    return "?";
}

std::string DescribeBox(const CMessageBox& box)
{
    return box.caption + ": " + OnOneLine(box.text);
}

std::string OnOneLine(const std::string& text)
{
    // Leading and trailing line breaks carry no content on one line.
    const auto first = text.find_first_not_of("\r\n");
    // Text that is empty or holds nothing but line breaks ends here, so last below is a valid
    // position.
    if (first == std::string::npos)
        return std::string();
    const auto last = text.find_last_not_of("\r\n");
    std::string line;
    for (std::size_t i = first; i <= last; ++i) {
        // The CR of a CR LF pair is skipped and its LF writes the separator, so "a\r\nb" becomes
        // "a / b" with one slash, not two.
        if (text[i] == '\r' && i + 1 <= last && text[i + 1] == '\n')
            continue;
        if (text[i] == '\n' || text[i] == '\r')
            line += " / ";
        else
            line += text[i];
    }
    return line;
}

void CBoxHandler::ExitProcess(int code)
{
    // _Exit flushes no streams and runs no destructors or atexit functions, so buffered output
    // would be lost without this.
    std::fflush(nullptr);
    std::_Exit(code);
}

void CBoxHandler::DebugBreak()
{
    // With no debugger to catch it, SIGTRAP would by default end the process, and Retry is meant
    // to return.
    if (DebuggerAttached())
        std::raise(SIGTRAP);
}

CBoxHandler& BoxHandler()
{
    // Built on first use, so a box shown during static initialization finds a handler too.
    static CStandardErrorBoxes standardError;
    return installed != nullptr ? *installed : standardError;
}

void SetBoxHandler(CBoxHandler* handler)
{
    installed = handler;
}

// previous is taken before this object is installed; the other way round it would refer to itself
// and each forwarded call would recurse without end.
CStackedBoxHandler::CStackedBoxHandler() : previous(BoxHandler())
{
    SetBoxHandler(this);
}

CStackedBoxHandler::~CStackedBoxHandler()
{
    SetBoxHandler(&previous);
}

void CStackedBoxHandler::ExitProcess(int code)
{
    // The previous handler goes first and may end the process its own way; if it returns, the base
    // version makes sure that the process ends.
    previous.ExitProcess(code);
    CBoxHandler::ExitProcess(code);
}

void CStackedBoxHandler::DebugBreak()
{
    previous.DebugBreak();
}

BoxAnswer CQuietBoxes::MessageBox(const CMessageBox& box)
{
    ++answered;
    return box.DefaultAnswer();
}
