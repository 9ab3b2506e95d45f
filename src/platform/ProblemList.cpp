/*
 * Turns the stored diagnostics into cell texts and a summary, and passes events between the view
 * and the handler. SetRows and Show change the state first and then notify the view, so it reads
 * the new values. View and handler are both optional.
 */
#include "platform/ProblemList.h"

#include "base/ReadableText.h"

namespace {

// A file named with either kind of slash, by its own name.
std::string OwnName(const std::string& file)
{
    const std::size_t slash = file.find_last_of("/\\");
    // The last slash of either kind counts: "a\b/c.txt" gives "c.txt". A name without one is
    // returned whole.
    return slash == std::string::npos ? file : file.substr(slash + 1);
}

std::string Counted(std::size_t count, const char* word)
{
    return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

} // namespace

const char* CProblemList::ColumnTitle(int column)
{
    static const char* const kTitles[] = {"Severity", "Where", "About", "Message"};
    return column >= 0 && column < kColumnCount ? kTitles[column] : "";
}

void CProblemList::SetRows(std::vector<CProblemRow> newRows)
{
    rows = std::move(newRows);
    // Sent even when the new rows equal the old ones.
    if (view != nullptr)
        view->ProblemsChanged();
}

std::string CProblemList::CellText(std::size_t row, int column) const
{
    if (row >= rows.size())
        return {};
    const CProblemRow& problem = rows[row];
    switch (column) {
    case COLUMN_SEVERITY:
        return problem.diagnostic.severity == CDiagnostic::Severity::Error ? "Error" : "Warning";
    case COLUMN_PLACE: {
        const CDiagnostic& diagnostic = problem.diagnostic;
        const std::string line = diagnostic.line > 0 && !diagnostic.file.empty() ? ":" + std::to_string(diagnostic.line) : "";
        return ReadableText(OwnName(diagnostic.file) + line);
    }
    case COLUMN_ABOUT: return ReadableText(problem.about);
    case COLUMN_MESSAGE: return ReadableText(problem.diagnostic.message);
    default: return {};
    }
}

std::string CProblemList::PlaceTip(std::size_t row) const
{
    return row < rows.size() ? ReadableText(rows[row].diagnostic.Place()) : std::string();
}

std::string CProblemList::Summary() const
{
    std::size_t errors = 0;
    for (const CProblemRow& row : rows)
        errors += row.diagnostic.severity == CDiagnostic::Severity::Error ? 1 : 0;
    // Whatever is not an Error counts as a warning, as in CellText: 5 rows with 3 errors leave 2.
    const std::size_t warnings = rows.size() - errors;
    if (rows.empty())
        return "No problems";
    if (warnings == 0)
        return Counted(errors, "error");
    if (errors == 0)
        return Counted(warnings, "warning");
    return Counted(errors, "error") + ", " + Counted(warnings, "warning");
}

void CProblemList::Show(bool show)
{
    // Repeating the current state does not notify the view.
    if (shown == show)
        return;
    shown = show;
    if (view != nullptr)
        view->ShownChanged();
}

void CProblemList::UserChoose(std::size_t row)
{
    // The handler gets a reference into rows, valid only until SetRows replaces them. A row past
    // the end is ignored.
    if (handler != nullptr && row < rows.size())
        handler->OnProblemChosen(rows[row]);
}

void CProblemList::UserCheckNow()
{
    if (handler != nullptr)
        handler->OnCheckNow();
}
