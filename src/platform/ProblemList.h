#pragma once

#include "script/Diagnostic.h"

#include <cstddef>
#include <string>
#include <vector>

// One row of the problems list: a diagnostic and, in words, what it is about.
struct CProblemRow {
    CDiagnostic diagnostic;
    std::string about; // "Province Uppland (12)"; empty when not known
};

class IProblemListHandler {
public:
    virtual ~IProblemListHandler() = default;
    // A double-click or Enter on a row.
    virtual void OnProblemChosen(const CProblemRow& row) = 0;
    // The Check now button.
    virtual void OnCheckNow() = 0;
};

class IProblemListView {
public:
    virtual ~IProblemListView() = default;
    virtual void ProblemsChanged() = 0;
    virtual void ShownChanged() = 0;
};

// The list of problems beside the map: the rows, as the shell gives them,
// and whether the list is shown. A view (Qt, or none in tests) shows them and
// hands what the user does back to the model, which passes it on to the
// handler.
class CProblemList {
public:
    enum Column { COLUMN_SEVERITY, COLUMN_PLACE, COLUMN_ABOUT, COLUMN_MESSAGE, kColumnCount };
    static const char* ColumnTitle(int column);

    void SetHandler(IProblemListHandler* listHandler) { handler = listHandler; }
    void SetView(IProblemListView* listView) { view = listView; }
    IProblemListView* View() const { return view; }

    void SetRows(std::vector<CProblemRow> newRows);
    const std::vector<CProblemRow>& Rows() const { return rows; }
    // What a cell shows: the place as the file's own name (without its
    // folder) and line, and texts from the file with the bytes that are no
    // text escaped and cut to a readable length.
    std::string CellText(std::size_t row, int column) const;
    // The place in full, FILE:LINE, for the cell's tip.
    std::string PlaceTip(std::size_t row) const;
    // "No problems", "1 error", "3 errors, 2 warnings".
    std::string Summary() const;

    void Show(bool show);
    bool IsShown() const { return shown; }

    // What the user does in the view.
    void UserChoose(std::size_t row);
    void UserCheckNow();

private:
    IProblemListHandler* handler = nullptr;
    IProblemListView* view = nullptr;
    std::vector<CProblemRow> rows;
    bool shown = false;
};
