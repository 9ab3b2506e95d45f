/*
 * Chains the logs through the static active pointer: construction pushes and destruction pops, so
 * logs must end in the reverse order of their creation.
 */
#include "script/DiagnosticLog.h"

CDiagnosticLog::CDiagnosticLog() : outer(active)
{
    active = this;
}

CDiagnosticLog::~CDiagnosticLog()
{
    active = outer;
}

void CDiagnosticLog::Report(CDiagnostic diagnostic)
{
    if (active != nullptr)
        active->Add(std::move(diagnostic));
}

void CDiagnosticLog::Add(CDiagnostic diagnostic)
{
    diagnostics.push_back(std::move(diagnostic));
}

void CDiagnosticLog::AssignSubject(std::size_t from, const CJumpTarget& subject)
{
    for (std::size_t i = from; i < diagnostics.size(); ++i) {
        // Inner scopes end first, so a subject they gave is kept.
        if (diagnostics[i].subject.kind == CJumpTarget::Kind::None)
            diagnostics[i].subject = subject;
    }
}

BoxAnswer CDiagnosticLog::MessageBox(const CMessageBox& box)
{
    Add(CDiagnostic::FromBox(box));
    return Previous().MessageBox(box);
}
