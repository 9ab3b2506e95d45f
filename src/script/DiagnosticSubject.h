#pragma once

#include "script/JumpTarget.h"

#include <cstddef>

class CDiagnosticLog;

// While a reader reads one object's block, what is reported is about that
// object. A reader that learns the object only from the block (a centre's
// location, a treaty's identifier) names it when it knows it; on leaving the
// scope every diagnostic reported inside it that no inner scope claimed gets
// the subject. Does nothing without a log in force.
class CDiagnosticSubject {
public:
    CDiagnosticSubject();
    explicit CDiagnosticSubject(const CJumpTarget& subject);
    ~CDiagnosticSubject();
    CDiagnosticSubject(const CDiagnosticSubject&) = delete;
    CDiagnosticSubject& operator=(const CDiagnosticSubject&) = delete;

    void About(const CJumpTarget& object) { subject = object; }

private:
    CDiagnosticLog* log;
    std::size_t first;
    CJumpTarget subject;
};
