/*
 * Turns shown boxes and check findings into diagnostics and formats them as text, Listed building
 * on Place for the file and line.
 */
#include "script/Diagnostic.h"

#include "base/MessageBox.h"

CDiagnostic CDiagnostic::FromBox(const CMessageBox& box)
{
    // Severity keeps its default, Error, here; Finding sets Warning.
    CDiagnostic diagnostic;
    diagnostic.message = box.message.empty() ? DescribeBox(box) : OnOneLine(box.message);
    diagnostic.file = box.sourceFile;
    // A line number says nothing without its file, so both go together.
    diagnostic.line = box.sourceFile.empty() ? 0 : box.sourceLine;
    return diagnostic;
}

CDiagnostic CDiagnostic::Finding(std::string message, const CJumpTarget& subject)
{
    CDiagnostic diagnostic;
    diagnostic.severity = Severity::Warning;
    diagnostic.message = std::move(message);
    diagnostic.subject = subject;
    return diagnostic;
}

std::string CDiagnostic::Place() const
{
    if (file.empty() || line <= 0)
        return file;
    return file + ":" + std::to_string(line);
}

std::string CDiagnostic::Listed(const std::string& fileWhenUnknown) const
{
    return (file.empty() ? fileWhenUnknown : Place()) + ": " + message;
}
