#pragma once

#include "base/MessageBox.h"

#include <string>

// The boxes of opening a scenario file, in words. While it lives, each error
// box of the reading says what went wrong and where (file and line), quotes
// what the file holds readably, and says what each answer does: Ignore goes
// on, Ignore All goes on and shows no more boxes of this opening (they all
// land in the problems list), Abort stops it as the open's CAbortScope says.
// It stands between that scope and the CDiagnosticLog that records every
// box first, so the boxes it no longer shows are still listed. Other boxes
// pass unchanged.
class COpeningBoxes final : public CStackedBoxHandler {
public:
    // scenario: the file being opened, as its name is shown.
    explicit COpeningBoxes(std::string scenario);

    bool IgnoredAll() const { return ignoredAll; }

    // The error box of a reading (a CriticalError box) in words; abortNote
    // says what Abort does.
    static CMessageBox InWords(const CMessageBox& box, const std::string& scenario, const std::string& abortNote);
    // The box for a scenario file that cannot be opened at all: which, and
    // why as far as the file system tells; nothing else changes.
    static CMessageBox CannotOpen(const std::string& path, bool hadScenario);

    // CBoxHandler: reading errors in words, or answered Ignore after Ignore
    // All; everything else the previous handler's.
    BoxAnswer MessageBox(const CMessageBox& box) override;

private:
    std::string scenario;
    bool ignoredAll = false;
};
