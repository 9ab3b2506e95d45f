#include "base/AbortScope.h"

CAbortScope::CAbortScope(std::string text) : previous(BoxHandler()), note(std::move(text))
{
    active = this;
    requested = false;
    SetBoxHandler(this);
}

CAbortScope::~CAbortScope()
{
    SetBoxHandler(&previous);
    active = nullptr;
    requested = false;
}

void CAbortScope::Abort()
{
    aborted = true;
    requested = true;
}

BoxAnswer CAbortScope::MessageBox(const CMessageBox& box)
{
    if (aborted)
        return box.DefaultAnswer();
    return previous.MessageBox(box);
}

void CAbortScope::ExitProcess(int code)
{
    previous.ExitProcess(code);
    // Ends the program even if the handler before this one returned.
    CBoxHandler::ExitProcess(code);
}

void CAbortScope::DebugBreak()
{
    previous.DebugBreak();
}
