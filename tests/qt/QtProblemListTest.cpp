/*
 * Checks that the problem panel of the main window follows the model's problem list and reports
 * the user's actions back to it. The fixture joins a CMainWindow model to a CQtMainWindow view and
 * sets a recording handler on the model's list. The test changes the model and reads the widgets,
 * then presses a key and a button in the view and reads the handler's log.
 */
#include "qt/QtProblemList.h"

#include "qt/QtMainWindow.h"
#include "qt/QtText.h"
#include "support/RecordingWindowHandler.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class CRecordingProblemHandler : public IProblemListHandler {
public:
    // Logs the message alone, so rows sharing a message look the same in the log.
    void OnProblemChosen(const CProblemRow& row) override { log.push_back("chose " + row.diagnostic.message); }
    void OnCheckNow() override { log.push_back("check now"); }
    std::vector<std::string> log;
};

CProblemRow Row(CDiagnostic::Severity severity, std::string message, std::string file, int line, std::string about)
{
    CDiagnostic diagnostic;
    diagnostic.severity = severity;
    diagnostic.message = std::move(message);
    diagnostic.file = std::move(file);
    diagnostic.line = line;
    return {diagnostic, std::move(about)};
}

class QtProblemListTest : public testing::Test {
protected:
    QtProblemListTest() : model(&windowHandler, {{"T_FILE", {{40012, "T_NEW"}}}}), view(model)
    {
        model.Problems().SetHandler(&handler);
        view.show();
    }
    // Runs before the members are destroyed, so the model drops the handler while both still
    // exist.
    ~QtProblemListTest() override { model.Problems().SetHandler(nullptr); }

    // Members are built in this order and destroyed in reverse: the handlers outlive the model
    // that is given their addresses, and the model outlives the view built on it.
    CRecordingWindowHandler windowHandler;
    CRecordingProblemHandler handler;
    CMainWindow model;
    CQtMainWindow view;
};

// The list beside the map shows the model's rows cell for cell (the file's
// bytes readable), hides and shows with it, and hands a row chosen with
// Enter and the Check now button back to the model.
TEST_F(QtProblemListTest, ThePanelMirrorsTheModel)
{
    CQtProblemList* panel = view.ProblemList();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible()); // hidden until shown

    CProblemList& problems = model.Problems();
    // The brace is no hex digit, so it ends the \x02 escape: the message holds bytes 1 and 2, then
    // a brace.
    problems.SetRows({Row(CDiagnostic::Severity::Error, "Illegal top level object '\x01\x02}'", "errors.scn", 7, ""),
                      Row(CDiagnostic::Severity::Warning, "Sweden does not own any provinces!", "", 0,
                          "Country Sweden (SWE)")});
    problems.Show(true);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_GT(panel->geometry().left(), view.MapWidget()->geometry().right()); // on the map's right

    QTreeWidget* table = panel->Table();
    ASSERT_EQ(table->topLevelItemCount(), 2);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < CProblemList::kColumnCount; ++column)
            EXPECT_EQ(table->topLevelItem(row)->text(column).toStdString(),
                      FromSingleByte(problems.CellText(static_cast<std::size_t>(row), column)).toStdString());
    }
    EXPECT_EQ(table->topLevelItem(0)->text(CProblemList::COLUMN_PLACE).toStdString(), "errors.scn:7");
    // Byte 1 shows as four characters: a backslash, x, 0 and 1.
    EXPECT_EQ(table->topLevelItem(0)->text(CProblemList::COLUMN_MESSAGE).toStdString(),
              "Illegal top level object '\\x01\\x02}'");
    EXPECT_EQ(table->topLevelItem(1)->text(CProblemList::COLUMN_SEVERITY).toStdString(), "Warning");
    EXPECT_EQ(panel->SummaryLabel()->text().toStdString(), "1 error, 1 warning");

    table->setFocus();
    table->setCurrentItem(table->topLevelItem(1));
    // Return acts on the current row, here the second, so the warning's message is logged.
    QTest::keyClick(table, Qt::Key_Return);
    QTest::mouseClick(panel->CheckNowButton(), Qt::LeftButton);
    EXPECT_EQ(handler.log, (std::vector<std::string>{"chose Sweden does not own any provinces!", "check now"}));

    problems.SetRows({});
    EXPECT_EQ(table->topLevelItemCount(), 0);
    EXPECT_EQ(panel->SummaryLabel()->text().toStdString(), "No problems");
    problems.Show(false);
    EXPECT_FALSE(panel->isVisible());
}

} // namespace
