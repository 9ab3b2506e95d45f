/*
 * Keeps each scope's own abort mark apart from the shared flag readers poll, which is cleared when
 * a scope begins or ends.
 */
#include "base/AbortScope.h"

CAbortScope::CAbortScope(std::string text) : note(std::move(text))
{
    active = this;
    requested = false;
}

CAbortScope::~CAbortScope()
{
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
    return Previous().MessageBox(box);
}
