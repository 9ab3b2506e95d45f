#include "qt/QtPlatform.h"

#include "base/DataPath.h"
#include "platform/Dialog.h"
#include "qt/QtDialogView.h"
#include "qt/QtMainWindow.h"
#include "shell/EditorShell.h"
#include "support/RecordingEditorMap.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

CQtMainWindow* ShownMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<CQtMainWindow*>(widget); window != nullptr && window->isVisible())
            return window;
    }
    return nullptr;
}

// The first page is made while the window creates its tabs, before the
// window is shown: it must still land in the window's panel, not in a window
// of its own.
TEST(QtPlatformTest, TheFirstPageShowsInsideTheMainWindow)
{
    SetDataDirectory(TARNOWYN_TEST_DATA_DIR);
    CQtPlatform platform;
    CPlatformScope scope(platform);
    std::vector<std::string> log;
    {
        CEditorShell shell;
        ASSERT_TRUE(shell.Start([&log] { return std::make_unique<CRecordingEditorMap>(log); }));
        QApplication::processEvents();
        CQtMainWindow* window = ShownMainWindow();
        ASSERT_NE(window, nullptr);
        auto* page = dynamic_cast<CQtDialogView*>(shell.SidePanel().CurrentPage()->View());
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->isWindow());
        EXPECT_EQ(page->parentWidget(), window->PanelHost());
        EXPECT_TRUE(page->isVisible());
        for (QWidget* widget : QApplication::topLevelWidgets())
            EXPECT_TRUE(widget == window || !widget->isVisible()) << widget->metaObject()->className();
    }
    SetDataDirectory(".");
}

// Plays the user on the next modal window of the kind, once it is up.
template <class Window>
void WhenNextUp(std::function<void(Window*)> act)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (window == nullptr)
            return;
        timer->stop();
        timer->deleteLater();
        act(window);
    });
    timer->start(10);
}

// Answers the next file dialog, once it is up, by typing a name into it;
// filters receives what it lists.
void TypeIntoNextFileDialog(const QString& name, QStringList& filters)
{
    WhenNextUp<QFileDialog>([name, &filters](QFileDialog* dialog) {
        filters = dialog->nameFilters();
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(name);
        static_cast<QDialog*>(dialog)->accept(); // presses Open or Save
    });
}

// The filter shows its pattern once; an existing name is opened as typed,
// and the default extension goes on a name that is saved.
TEST(QtPlatformTest, FileDialogsListTheFilterOnceAndOpenExistingNamesAsTyped)
{
    CTempDir dir;
    dir.Write("Scenario Template", "event = x\n");
    dir.Write("old.scn", "event = x\n");
    CQtPlatform platform;
    const struct {
        bool save;
        const char* typed;
        const char* answer;
    } cases[] = {
        {false, "Scenario Template", "Scenario Template"},
        {false, "old.scn", "old.scn"},
        {false, "old", "old.scn"},
        {true, "new", "new.scn"},
        {true, "Scenario Template", "Scenario Template.scn"},
    };
    for (const auto& c : cases) {
        CFileRequest request;
        request.save = c.save;
        request.filterName = "Scenario Files (*.scn)";
        request.pattern = "*.scn";
        request.initialDirectory = dir.Path();
        request.defaultExtension = "scn";
        QStringList filters;
        TypeIntoNextFileDialog(QString::fromUtf8(c.typed), filters);
        const std::optional<std::string> answer = platform.AskFileName(request);
        ASSERT_TRUE(answer.has_value()) << c.typed;
        EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(answer->c_str())).fileName().toStdString(), c.answer)
            << c.typed << (c.save ? " saved" : " opened");
        EXPECT_EQ(filters, QStringList{"Scenario Files (*.scn)"});
    }
}

// A name to open that is not there is refused while the dialog is up: a
// box says so, and the dialog takes another name.
TEST(QtPlatformTest, AMissingNameToOpenIsRefusedInTheDialog)
{
    CTempDir dir;
    dir.Write("old.scn", "event = x\n");
    CQtPlatform platform;
    QStringList filters;
    QString refusal;
    TypeIntoNextFileDialog("fresh", filters);
    WhenNextUp<QMessageBox>([&](QMessageBox* box) {
        refusal = box->text();
        TypeIntoNextFileDialog("old", filters);
        box->accept();
    });
    CFileRequest request;
    request.pattern = "*.scn";
    request.filterName = "Scenario Files";
    request.initialDirectory = dir.Path();
    request.defaultExtension = "scn";
    const std::optional<std::string> answer = platform.AskFileName(request);
    EXPECT_TRUE(refusal.startsWith("fresh.scn\nThere is no scenario file")) << refusal.toStdString();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(answer->c_str())).fileName(), "old.scn");
}

// The question before closing with unsaved edits: Save, Discard and Cancel,
// Save the default, answered with the button pressed; each has its key.
TEST(QtPlatformTest, ASaveDiscardCancelBoxAnswersTheButtonPressed)
{
    CQtPlatform platform;
    std::vector<int> buttons;
    QStringList texts;
    int defaultButton = 0;
    WhenNextUp<QMessageBox>([&](QMessageBox* shown) {
        for (QAbstractButton* button : shown->buttons()) {
            buttons.push_back(shown->standardButton(button));
            texts << button->text();
        }
        defaultButton = shown->standardButton(shown->defaultButton());
        shown->button(QMessageBox::Discard)->click();
    });
    CMessageBox box;
    box.caption = "Unsaved changes";
    box.text = "Save the changes?";
    box.buttons = BoxButtons::SaveDiscardCancel;
    EXPECT_EQ(platform.MessageBox(box), BoxAnswer::Discard);
    std::sort(buttons.begin(), buttons.end());
    std::vector<int> expected = {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(buttons, expected);
    EXPECT_EQ(defaultButton, QMessageBox::Save);
    for (const QString& text : texts)
        EXPECT_TRUE(text.contains('&')) << text.toStdString();
}

// The box of a file being read: Abort, Ignore (the default) and Ignore All,
// each with its own key; Ignore All answers as itself.
TEST(QtPlatformTest, AReadingBoxOffersIgnoreAll)
{
    CQtPlatform platform;
    QStringList texts;
    int defaultButton = 0;
    WhenNextUp<QMessageBox>([&](QMessageBox* shown) {
        QAbstractButton* ignoreAll = nullptr;
        for (QAbstractButton* button : shown->buttons()) {
            texts << button->text();
            if (button->text() == "Ignore A&ll")
                ignoreAll = button;
        }
        defaultButton = shown->standardButton(shown->defaultButton());
        if (ignoreAll != nullptr)
            ignoreAll->click();
    });
    CMessageBox box;
    box.caption = "Problem opening errors.scn";
    box.text = "The statement on line 7 of errors.scn is refused:";
    box.buttons = BoxButtons::AbortIgnoreIgnoreAll;
    box.defaultButton = 1;
    EXPECT_EQ(platform.MessageBox(box), BoxAnswer::IgnoreAll);
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"&Abort", "&Ignore", "Ignore A&ll"}));
    EXPECT_EQ(defaultButton, QMessageBox::Ignore);
}

TEST(QtPlatformTest, TheClipboardTakesTheText)
{
    CQtPlatform platform;
    platform.SetClipboardText("Scenarios\\faulty part.inc:3");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "Scenarios\\faulty part.inc:3");
    EXPECT_EQ(platform.ClipboardText(), "Scenarios\\faulty part.inc:3");
}

} // namespace


namespace {

// A question with named choices shows them in order, the first the default,
// and answers the one pressed; Escape answers the last.
TEST(QtPlatformTest, AChoiceBoxAnswersTheChoicePressedAndEscapeTheLast)
{
    CQtPlatform platform;
    const CChoiceRequest request{"Scenario Editor", "Where is the data?",
                                 {"Choose a Folder...", "Make the Sample World", "Quit"}};
    QStringList texts;
    QString defaultText;
    WhenNextUp<QMessageBox>([&](QMessageBox* box) {
        for (QAbstractButton* button : box->buttons())
            texts << button->text();
        defaultText = box->defaultButton()->text();
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == "Make the Sample World")
                button->click();
        }
    });
    EXPECT_EQ(platform.AskChoice(request), std::optional<std::size_t>(1));
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"Choose a Folder...", "Make the Sample World", "Quit"}));
    EXPECT_EQ(defaultText, "Choose a Folder...");

    WhenNextUp<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(platform.AskChoice(request), std::optional<std::size_t>(2));
    WhenNextUp<QMessageBox>([](QMessageBox* box) { box->reject(); }); // closed without a button
    EXPECT_EQ(platform.AskChoice(request), std::optional<std::size_t>(2));
}

// The folder dialog starts where asked and answers the folder chosen, as an
// absolute path; Cancel answers nothing.
TEST(QtPlatformTest, TheFolderDialogAnswersTheChosenFolder)
{
    CTempDir dir;
    dir.Write("data/config/text.csv", "x\n");
    CQtPlatform platform;
    QString startedIn;
    WhenNextUp<QFileDialog>([&](QFileDialog* dialog) {
        startedIn = dialog->directory().absolutePath();
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText("data");
        static_cast<QDialog*>(dialog)->accept();
    });
    const std::optional<std::string> answer = platform.AskFolder({"Choose", dir.Path()});
    EXPECT_EQ(startedIn, QFileInfo(QString::fromLocal8Bit(dir.Path())).absoluteFilePath());
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(*answer)).absoluteFilePath(),
              QFileInfo(QString::fromLocal8Bit(dir.Path() + "/data")).absoluteFilePath());

    WhenNextUp<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(platform.AskFolder({"Choose", dir.Path()}), std::nullopt);
}

} // namespace
