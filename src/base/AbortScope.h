#pragma once

#include "base/MessageBox.h"

#include <string>

// While a scope lives, the Abort answer of a CriticalError box stops the work
// under way instead of ending the program: the editor opens a file inside
// one, so a broken file costs the opening, never the session. The scope
// tells the boxes so (its note is added to each CriticalError box), records
// the Abort, and from then on answers every further box with its default
// button without showing it: the user has asked to stop. Readers poll
// Requested() (once per statement) and end their file early. Scopes do not
// nest; without one, Abort exits as before.
class CAbortScope final : public CStackedBoxHandler {
public:
    explicit CAbortScope(std::string note);
    ~CAbortScope() override;

    // Whether the user answered Abort while this scope lived.
    bool Aborted() const { return aborted; }

    // The scope in force, or null.
    static CAbortScope* Active() { return active; }
    // Whether the work under way should stop now: cheap enough for a loop.
    static bool Requested() { return requested; }

    // What an Abort answer does inside the scope: stop instead of exit.
    void Abort();
    const std::string& Note() const { return note; }

    // CBoxHandler: the previous handler's, until an Abort; then silent.
    BoxAnswer MessageBox(const CMessageBox& box) override;

private:
    static inline CAbortScope* active = nullptr;
    static inline bool requested = false;

    std::string note;
    bool aborted = false;
};
