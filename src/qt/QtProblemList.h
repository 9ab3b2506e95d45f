#pragma once

#include "platform/ProblemList.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;

// The problems list on screen, beside the map: a line with the count and the
// Check now button above a table of the rows (severity, place, what it is
// about, message). A double-click or Enter on a row chooses it. Hidden while
// the model is not shown. The model may be gone before this view (the shell
// that holds it ends before the platform that holds the window), so the view
// never touches it when it goes.
class CQtProblemList : public QWidget, public IProblemListView {
public:
    CQtProblemList(CProblemList& model, QWidget* parent);

    void ProblemsChanged() override;
    void ShownChanged() override;
    // Wide enough for its columns when it first shows beside the map.
    QSize sizeHint() const override;

    QTreeWidget* Table() const { return table; }
    QLabel* SummaryLabel() const { return summary; }
    QPushButton* CheckNowButton() const { return checkNow; }

private:
    CProblemList& model;
    QLabel* summary = nullptr;
    QPushButton* checkNow = nullptr;
    QTreeWidget* table = nullptr;
};
