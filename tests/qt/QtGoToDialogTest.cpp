/*
 * Drives the go-to dialog with simulated keys and clicks and checks the rows it lists, the row it
 * selects and the index it returns. Text typed in the field goes to a search callback, whose
 * results refill the list; Enter or a double click then accepts a row, and Escape rejects. Most
 * tests hold the dialog directly and read its state after each key. The last goes through the
 * platform's blocking call, so a timer set up beforehand has to do the typing.
 */
#include "qt/QtGoToDialog.h"

#include "qt/QtPlatform.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Every name holding the typed text, in single-byte text; records each search.
struct CNameSearch {
    std::vector<std::string> names{"Paris", "Parma", "Le Pardo", "N\xEEmes"};
    std::vector<std::string> searched;

    std::vector<std::string> operator()(const std::string& typed)
    {
        searched.push_back(typed);
        std::vector<std::string> found;
        for (const std::string& name : names) {
            // Every string contains the empty string, so without the first check an empty field
            // would list all the names. The match is case-sensitive and may fall anywhere: "Par"
            // finds "Le Pardo" too.
            if (!typed.empty() && name.find(typed) != std::string::npos)
                found.push_back(name);
        }
        return found;
    }
};

QStringList Rows(const QListWidget& list)
{
    QStringList rows;
    for (int i = 0; i < list.count(); ++i)
        rows << list.item(i)->text();
    return rows;
}

TEST(QtGoToDialogTest, TypingRefillsTheListWithItsFirstRowSelected)
{
    CNameSearch search;
    // The lambda refers to the local search, so the texts it records can be read here afterwards.
    // The search is declared first and so outlives the dialog.
    CQtGoToDialog dialog([&search](const std::string& typed) { return search(typed); }, nullptr);
    dialog.show();
    QTest::keyClicks(dialog.Field(), "Par");
    EXPECT_EQ(search.searched, (std::vector<std::string>{"P", "Pa", "Par"}));
    EXPECT_EQ(Rows(*dialog.List()), (QStringList{"Paris", "Parma", "Le Pardo"}));
    EXPECT_EQ(dialog.List()->currentRow(), 0);

    QTest::keyClick(dialog.Field(), Qt::Key_M);
    EXPECT_EQ(Rows(*dialog.List()), QStringList{"Parma"});
    EXPECT_EQ(dialog.List()->currentRow(), 0);

    // Texts cross as single-byte text both ways.
    dialog.Field()->setText(QString::fromUtf8("\u00EEm"));
    // Setting the text from code searches as typing does, and U+00EE arrives as the one byte EE.
    EXPECT_EQ(search.searched.back(), "\xEEm");
    EXPECT_EQ(Rows(*dialog.List()), QStringList{QString::fromUtf8("N\u00EEmes")});
}

TEST(QtGoToDialogTest, ArrowsMoveInTheListAndEnterChoosesTheSelectedRow)
{
    CNameSearch search;
    CQtGoToDialog dialog([&search](const std::string& typed) { return search(typed); }, nullptr);
    dialog.show();
    // A widget reports focus only while its window is the active one, which the hasFocus check
    // below relies on.
    QApplication::setActiveWindow(&dialog);
    QTest::keyClicks(dialog.Field(), "ar");
    // "ar" lists three rows with row 0 selected; down, down, up goes 1, 2, 1.
    QTest::keyClick(dialog.Field(), Qt::Key_Down);
    QTest::keyClick(dialog.Field(), Qt::Key_Down);
    QTest::keyClick(dialog.Field(), Qt::Key_Up);
    EXPECT_EQ(dialog.List()->currentRow(), 1);
    EXPECT_TRUE(dialog.Field()->hasFocus());
    EXPECT_EQ(dialog.Field()->text(), "ar");

    QTest::keyClick(dialog.Field(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Chosen(), std::optional<std::size_t>(1));
}

TEST(QtGoToDialogTest, EnterOnAnEmptyListChoosesNothingAndEscapeCancels)
{
    CNameSearch search;
    CQtGoToDialog dialog([&search](const std::string& typed) { return search(typed); }, nullptr);
    dialog.show();
    QTest::keyClicks(dialog.Field(), "zz");
    QTest::keyClick(dialog.Field(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());

    // Now a row is selected, so the missing choice below comes from Escape and not from an empty
    // list.
    dialog.Field()->clear();
    QTest::keyClicks(dialog.Field(), "Par");
    QTest::keyClick(dialog.Field(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.Chosen(), std::nullopt);
}

TEST(QtGoToDialogTest, ADoubleClickChoosesItsRow)
{
    CNameSearch search;
    CQtGoToDialog dialog([&search](const std::string& typed) { return search(typed); }, nullptr);
    dialog.show();
    QTest::keyClicks(dialog.Field(), "Par");
    QListWidget* list = dialog.List();
    // The item's rectangle is in viewport coordinates, so the clicks go to the viewport and not to
    // the list itself.
    const QPoint third = list->visualItemRect(list->item(2)).center();
    // A double click is a press and release, then the second press.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, third);
    EXPECT_TRUE(dialog.isVisible()); // a single click only selects
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, third);
    EXPECT_EQ(dialog.Chosen(), std::optional<std::size_t>(2));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(QtGoToDialogTest, ShowsAboutTwelveRows)
{
    // 25 results are more than the list shows at once, so the dialog's own sizing is measured and
    // not the number of results.
    CQtGoToDialog dialog([](const std::string&) { return std::vector<std::string>(25, "Paris"); }, nullptr);
    dialog.show();
    QTest::keyClicks(dialog.Field(), "P");
    const int rowHeight = dialog.List()->sizeHintForRow(0);
    const int shown = dialog.List()->viewport()->height() / rowHeight;
    EXPECT_GE(shown, CQtGoToDialog::kShownRows);
    EXPECT_LE(shown, CQtGoToDialog::kShownRows + 2);
}

// Plays the user on the platform's prompt once it is up.
void WhenPromptUp(std::function<void(CQtGoToDialog*)> act)
{
    // On the heap because this function returns before the prompt opens; the timer fires later,
    // inside the prompt's own event loop.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* dialog = dynamic_cast<CQtGoToDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        // Stopped before acting, so that no later tick acts twice. Deletion is deferred because
        // this runs inside the timer's own signal.
        timer->stop();
        timer->deleteLater();
        act(dialog);
    });
    timer->start(10);
}

TEST(QtGoToDialogTest, ThePlatformAnswersTheRowChosenOrNothing)
{
    CQtPlatform platform;
    CNameSearch search;
    const GoToSearch searchFunction = [&search](const std::string& typed) { return search(typed); };

    // Must come before AskGoTo, which does not return until the prompt is closed.
    WhenPromptUp([](CQtGoToDialog* dialog) {
        QTest::keyClicks(dialog->Field(), "Par");
        QTest::keyClick(dialog->Field(), Qt::Key_Down);
        QTest::keyClick(dialog->Field(), Qt::Key_Enter);
    });
    EXPECT_EQ(platform.AskGoTo(searchFunction), std::optional<std::size_t>(1));

    WhenPromptUp([](CQtGoToDialog* dialog) {
        QTest::keyClicks(dialog->Field(), "Par");
        QTest::keyClick(dialog->Field(), Qt::Key_Escape);
    });
    EXPECT_EQ(platform.AskGoTo(searchFunction), std::nullopt);
}

} // namespace
