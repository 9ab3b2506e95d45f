#pragma once

#include "platform/ProblemList.h"
#include "script/Diagnostic.h"

#include <string>
#include <vector>

class CEditorShell;

// What the problems list shows: the messages the reader gave when the
// scenario was opened, kept until the next one is, and the findings of the
// checks after loading and before saving on the scenario as it is now, made
// anew whenever it changes under the list (a save, undo, redo) or the user
// asks (Check now). Choosing a row shows its object; a row about a place in
// a file alone puts FILE:LINE on the clipboard.
class CScenarioProblems final : public IProblemListHandler {
public:
    // The list is the shell's window's; a row's object is shown with the
    // shell's JumpTo.
    explicit CScenarioProblems(CEditorShell& shell);
    ~CScenarioProblems() override;
    CScenarioProblems(const CScenarioProblems&) = delete;
    CScenarioProblems& operator=(const CScenarioProblems&) = delete;

    // A scenario was opened: the errors of its reading (the log of the open;
    // its findings are made anew with the checks), each without a file named
    // by the scenario's. Answers whether there was any error.
    bool Opened(const std::vector<CDiagnostic>& read, const std::string& scenario);
    // The checks again, on the scenario as it is (nothing without one).
    void Refresh();

    // IProblemListHandler
    void OnProblemChosen(const CProblemRow& row) override;
    void OnCheckNow() override;

private:
    CEditorShell& shell;
    CProblemList& list;
    std::vector<CDiagnostic> reading;
};
