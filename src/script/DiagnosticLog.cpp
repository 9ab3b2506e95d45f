#include "script/DiagnosticLog.h"

CDiagnosticLog::CDiagnosticLog() : previous(BoxHandler()), outer(active)
{
    active = this;
    SetBoxHandler(this);
}

CDiagnosticLog::~CDiagnosticLog()
{
    SetBoxHandler(&previous);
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
        if (diagnostics[i].subject.kind == CJumpTarget::Kind::None)
            diagnostics[i].subject = subject;
    }
}

BoxAnswer CDiagnosticLog::MessageBox(const CMessageBox& box)
{
    Add(CDiagnostic::FromBox(box));
    return previous.MessageBox(box);
}

void CDiagnosticLog::ExitProcess(int code)
{
    previous.ExitProcess(code);
    // Ends the program even if the handler before this one returned.
    CBoxHandler::ExitProcess(code);
}

void CDiagnosticLog::DebugBreak()
{
    previous.DebugBreak();
}
