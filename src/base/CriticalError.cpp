/*
 * Formats a printf-style message, wraps it in a box and acts on the answer. Both entry points meet
 * in ShowCriticalError, which looks up the active scope before showing the box, so the note and a
 * later Abort belong to the same scope. Unless an Abort ends the process, control returns to the
 * caller, which must be able to carry on after the error.
 */
#include "base/CriticalError.h"

#include "base/AbortScope.h"
#include "base/MessageBox.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

// The message as the box's 1024-byte field holds it: cut at 1023 characters.
__attribute__((format(printf, 1, 0))) std::string FormatMessage(const char* format, va_list args)
{
    char message[1024];
    std::vsnprintf(message, sizeof message, format, args);
    return message;
}

void ShowCriticalError(CMessageBox& box, const char* message)
{
    box.text = std::string("\n---  ") + message + "  ---\nDo you still want to continue?";
    CAbortScope* const scope = CAbortScope::Active();
    if (scope != nullptr && !scope->Note().empty())
        box.text += "\n\n" + scope->Note();
    box.caption = "Critical error!";
    box.buttons = BoxButtons::AbortRetryIgnore;
    box.icon = BoxIcon::None;
    // Counted from 0 in the order Abort, Retry, Ignore, so 2 is Ignore.
    box.defaultButton = 2;

    const BoxAnswer answer = BoxHandler().MessageBox(box);
    if (answer == BoxAnswer::Abort) {
        if (scope != nullptr) {
            scope->Abort();
            return;
        }
        BoxHandler().ExitProcess(kAbortExitCode);
    }
    if (answer == BoxAnswer::Retry)
        BoxHandler().DebugBreak();
}

} // namespace

void CriticalError(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string message = FormatMessage(format, args);
    va_end(args);

    CMessageBox box;
    box.message = message;
    ShowCriticalError(box, message.c_str());
}

void CriticalErrorAt(const char* sourceFile, int sourceLine, const char* summary, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string message = FormatMessage(format, args);
    va_end(args);

    CMessageBox box;
    // The summary goes into this field alone; the text shown is still built from the full message.
    box.message = summary != nullptr ? summary : message;
    box.sourceFile = sourceFile != nullptr ? sourceFile : "";
    box.sourceLine = sourceLine;
    ShowCriticalError(box, message.c_str());
}
