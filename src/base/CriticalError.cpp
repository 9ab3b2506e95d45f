#include "base/CriticalError.h"

#include "base/MessageBox.h"

#include <cstdarg>
#include <cstdio>

namespace {

void ShowCriticalError(CMessageBox& box, const char* message)
{
    box.text = std::string("\n---  ") + message + "  ---\nDo you still want to continue?";
    box.caption = "Critical error!";
    box.buttons = BoxButtons::AbortRetryIgnore;
    box.icon = BoxIcon::None;
    box.defaultButton = 2;

    const BoxAnswer answer = BoxHandler().MessageBox(box);
    if (answer == BoxAnswer::Abort)
        BoxHandler().ExitProcess(kAbortExitCode);
    if (answer == BoxAnswer::Retry)
        BoxHandler().DebugBreak();
}

} // namespace

void CriticalError(const char* format, ...)
{
    char message[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);

    CMessageBox box;
    box.message = message;
    ShowCriticalError(box, message);
}

void CriticalErrorAt(const char* sourceFile, int sourceLine, const char* summary, const char* format, ...)
{
    char message[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);

    CMessageBox box;
    box.message = summary != nullptr ? summary : message;
    box.sourceFile = sourceFile != nullptr ? sourceFile : "";
    box.sourceLine = sourceLine;
    ShowCriticalError(box, message);
}
