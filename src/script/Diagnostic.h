#pragma once

#include "script/JumpTarget.h"

#include <string>

struct CMessageBox;

// One message of opening a scenario or of its checks, as data: the error
// boxes, scenario-tool check and the editor's list of problems all show it.
struct CDiagnostic {
    // An error is what a box reported while a file was read (a statement
    // refused and passed over, a file that could not be read); a warning is
    // a check's finding about the scenario, which is kept as it is.
    enum class Severity { Error, Warning };

    Severity severity = Severity::Error;
    std::string message; // on one line, exactly as scenario-tool check prints it
    std::string file;    // as the reader names it (an include as its statement does); empty when not known
    int line = 0;        // 1-based; 0 when not known
    CJumpTarget subject; // what it is about; Kind::None when not known

    // The message a box carries, at the place the box names.
    static CDiagnostic FromBox(const CMessageBox& box);
    // A check's finding about an object.
    static CDiagnostic Finding(std::string message, const CJumpTarget& subject);

    // "FILE:LINE", "FILE" without a line, empty without a file.
    std::string Place() const;
    // The line scenario-tool check prints: "FILE:LINE: message", "FILE:
    // message" without a line, and with no file known the given one.
    std::string Listed(const std::string& fileWhenUnknown) const;
};
