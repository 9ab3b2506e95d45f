/*
 * Marks the log's size on entry and, on leaving, hands the subject to what was added since.
 */
#include "script/DiagnosticSubject.h"

#include "script/DiagnosticLog.h"

CDiagnosticSubject::CDiagnosticSubject() : CDiagnosticSubject(CJumpTarget{}) {}

CDiagnosticSubject::CDiagnosticSubject(const CJumpTarget& object)
    : log(CDiagnosticLog::Active()), first(log != nullptr ? log->Diagnostics().size() : 0), subject(object)
{
}

CDiagnosticSubject::~CDiagnosticSubject()
{
    // Compared before use, since the log may have ended meanwhile.
    if (log != nullptr && log == CDiagnosticLog::Active() && subject.kind != CJumpTarget::Kind::None)
        log->AssignSubject(first, subject);
}
