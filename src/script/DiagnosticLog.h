#pragma once

#include "base/MessageBox.h"
#include "script/Diagnostic.h"

#include <cstddef>
#include <vector>

// Collects the diagnostics of the work under way (opening a scenario, its
// checks) while it lives: every box that is shown becomes an error at the
// place the box names and goes on to the handler installed before, and the
// checks add their findings without a box. The readers say what a message
// is about through CDiagnosticSubject. Logs nest: the newest one collects.
class CDiagnosticLog final : public CStackedBoxHandler {
public:
    CDiagnosticLog();
    ~CDiagnosticLog() override;

    // The log in force, or null.
    static CDiagnosticLog* Active() { return active; }
    // Adds to the log in force; nothing when there is none.
    static void Report(CDiagnostic diagnostic);

    void Add(CDiagnostic diagnostic);
    const std::vector<CDiagnostic>& Diagnostics() const { return diagnostics; }
    // Gives the subject to the diagnostics from index `from` on that have none.
    void AssignSubject(std::size_t from, const CJumpTarget& subject);

    // CBoxHandler: recorded, then the previous handler's answer.
    BoxAnswer MessageBox(const CMessageBox& box) override;

private:
    static inline CDiagnosticLog* active = nullptr;

    CDiagnosticLog* outer;
    std::vector<CDiagnostic> diagnostics;
};
