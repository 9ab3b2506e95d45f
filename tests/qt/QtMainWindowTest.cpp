#include "qt/QtMainWindow.h"

#include "qt/QtSettings.h"

#include "support/RecordingWindowHandler.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <iterator>
#include <vector>

namespace {

class QtMainWindowTest : public testing::Test {
protected:
    QtMainWindowTest() : model(&handler, {{"T_FILE", {{40012, "T_NEW"}}}}), view(model)
    {
        for (const char* tab : {"Alliances", "Centres of Trade", "Countries", "Provinces"})
            model.InsertTab(tab);
        view.show();
        handler.log.clear(); // the map's first size
    }

    CRecordingWindowHandler handler;
    CMainWindow model;
    CQtMainWindow view;
};

TEST_F(QtMainWindowTest, KeysOnTheMapBecomeTheEditorsKeys)
{
    CQtMapWidget* map = view.MapWidget();
    QTest::keyPress(map, Qt::Key_Left);
    QTest::keyPress(map, Qt::Key_Up);
    QTest::keyRelease(map, Qt::Key_Up);
    QTest::keyPress(map, Qt::Key_9, Qt::KeypadModifier);
    QTest::keyPress(map, Qt::Key_Plus, Qt::KeypadModifier);
    // Keyboards without a keypad zoom with the main keys.
    QTest::keyPress(map, Qt::Key_Equal);
    QTest::keyPress(map, Qt::Key_Minus);
    QTest::keyPress(map, Qt::Key_A);
    const auto key = [](Key k) { return std::to_string(static_cast<int>(k)); };
    EXPECT_EQ(handler.log, (std::vector<std::string>{"down " + key(Key::Left), "down " + key(Key::Up),
                                                     "up " + key(Key::Up), "down " + key(Key::Keypad9),
                                                     "down " + key(Key::KeypadPlus), "down " + key(Key::KeypadPlus),
                                                     "down " + key(Key::KeypadMinus), "down " + key(Key::Other)}));
}

TEST_F(QtMainWindowTest, MapClicksArriveInWindowCoordinates)
{
    QTest::mouseClick(view.MapWidget(), Qt::LeftButton, {}, QPoint(0, 5));
    QTest::mouseClick(view.MapWidget(), Qt::RightButton, Qt::ControlModifier, QPoint(100, 50));
    EXPECT_EQ(handler.log, (std::vector<std::string>{"left 182,5", "right 282,50 ctrl"}));
}

TEST_F(QtMainWindowTest, TabsAndFramesFollowTheModel)
{
    EXPECT_EQ(view.TabCount(), 4);
    model.SelectTab(3);
    EXPECT_EQ(view.CurrentTabButton(), 3);
    EXPECT_TRUE(handler.log.empty());
    QTest::mouseClick(view.TabButton(1), Qt::LeftButton);
    EXPECT_EQ(model.CurrentTab(), 1);
    EXPECT_EQ(handler.log, (std::vector<std::string>{"tab 1"}));
    handler.log.clear();

    std::vector<std::uint16_t> pixels(608 * 544, 0xF800); // red in 5-6-5
    CFrame frame{pixels.data(), 608, 544, 608, true};
    model.Present(frame);
    const QImage& picture = view.MapWidget()->Picture();
    ASSERT_EQ(picture.size(), QSize(608, 544));
    EXPECT_EQ(QColor(picture.pixel(10, 10)), QColor(255, 0, 0));
    pixels[0] = 0; // the window keeps its own copy
    EXPECT_EQ(QColor(picture.pixel(0, 0)), QColor(255, 0, 0));
    model.Present(frame); // one pixel changed: the picture follows
    EXPECT_EQ(QColor(view.MapWidget()->Picture().pixel(0, 0)), QColor(0, 0, 0));
    EXPECT_EQ(QColor(view.MapWidget()->Picture().pixel(1, 0)), QColor(255, 0, 0));

    CFrame fifteen{pixels.data(), 608, 544, 608, false};
    pixels.assign(pixels.size(), 0x7C00); // red in 5-5-5
    model.Present(fifteen);
    EXPECT_EQ(QColor(view.MapWidget()->Picture().pixel(3, 3)), QColor(255, 0, 0));
}

// Activation is the application's: the window going behind one of the
// editor's own dialogs leaves the editor active, and only the application
// becoming inactive makes it so.
TEST_F(QtMainWindowTest, ActivationFollowsTheApplicationNotTheWindow)
{
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    QDialog dialog; // a window of its own, as a box may be
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ASSERT_FALSE(view.isActiveWindow());
    EXPECT_TRUE(model.IsActive());
    EXPECT_TRUE(std::find(handler.log.begin(), handler.log.end(), "inactive") == handler.log.end());

    handler.log.clear();
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(model.IsActive());
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(model.IsActive());
    EXPECT_EQ(handler.log, (std::vector<std::string>{"inactive", "active"}));
}

// The panel's two rows of tabs show their whole texts and leave the panel
// pages the 500 pixels they are laid out for.
TEST_F(QtMainWindowTest, TabTextsFitAndThePanelKeepsItsHeight)
{
    for (int i = 0; i < view.TabCount(); ++i) {
        const QToolButton* button = view.TabButton(i);
        EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()), button->width()) << i;
    }
    EXPECT_GE(view.PanelHost()->height(), 500);
    EXPECT_EQ(view.PanelHost()->width(), 182);
}

// The menu's keys reach the handler while the map has the keyboard, before
// the map sees them; a disabled item's keys go to the map as any other key.
TEST(QtMainWindowKeys, MenuKeysWorkWhileTheMapHasTheKeyboard)
{
    CRecordingWindowHandler handler;
    CMainWindow model(&handler, {{"Edit", {{1, "Undo", {"Ctrl+Z"}}, {2, "Redo", {"Ctrl+Y", "Ctrl+Shift+Z"}}}}});
    CQtMainWindow view(model);
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.FocusMap();
    CQtMapWidget* map = view.MapWidget();
    // The modifier keys themselves reach the map as keys it ignores.
    const auto menuCommands = [&handler] {
        std::vector<std::string> commands;
        std::copy_if(handler.log.begin(), handler.log.end(), std::back_inserter(commands),
                     [](const std::string& entry) { return entry.rfind("menu", 0) == 0; });
        handler.log.clear();
        return commands;
    };
    QTest::keyPress(map, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyPress(map, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyPress(map, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(menuCommands(), (std::vector<std::string>{"menu 1", "menu 2", "menu 2"}));
    model.EnableMenuItem(1, false);
    QTest::keyPress(map, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_FALSE(handler.log.empty());
    EXPECT_EQ(handler.log.back(), "down " + std::to_string(static_cast<int>(Key::Other)));
    EXPECT_TRUE(menuCommands().empty());
}

// Every menu and item has an Alt key: the text's own "&", else the first
// letter that no earlier entry of the same menu took.
TEST(QtMainWindowMenu, MenusAndItemsGetAltKeys)
{
    CRecordingWindowHandler handler;
    CMainWindow model(&handler, {{"File", {{1, "Save"}, {2, "Save As"}, {3, "E&xit"}, {4, "..."}}},
                                 {"Help", {{5, "About..."}}}});
    CQtMainWindow view(model);
    auto* bar = view.findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QStringList popups;
    QStringList items;
    for (QAction* popup : bar->actions()) {
        popups << popup->text();
        for (QAction* item : popup->menu()->actions())
            items << item->text();
    }
    EXPECT_EQ(popups, (QStringList{"&File", "&Help"}));
    EXPECT_EQ(items, (QStringList{"&Save", "S&ave As", "E&xit", "...", "&About..."}));
}

} // namespace

namespace {

// The map takes whatever the window gives beyond the panel, down to its
// least size, and tells the model; the panel keeps its width.
TEST_F(QtMainWindowTest, TheMapFillsTheResizedWindow)
{
    view.resize(1500, 950);
    QCoreApplication::processEvents();
    CQtMapWidget* map = view.MapWidget();
    EXPECT_EQ(map->width(), 1500 - CMainWindow::kPanelWidth);
    EXPECT_GT(map->height(), 850);
    EXPECT_EQ(model.MapWidth(), map->width());
    EXPECT_EQ(model.MapHeight(), map->height());
    const std::string told = "resize " + std::to_string(map->width()) + "," + std::to_string(map->height());
    EXPECT_NE(std::find(handler.log.begin(), handler.log.end(), told), handler.log.end());
    EXPECT_EQ(view.PanelHost()->width(), CMainWindow::kPanelWidth);
    view.resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_GE(map->width(), CMainWindow::kMapWidth);
    EXPECT_GE(map->height(), CMainWindow::kMapHeight);
}

// The wheel, a middle-button drag and the cursor's place reach the model in
// map pixels; the status bar shows what the model says.
TEST_F(QtMainWindowTest, WheelDragAndHoverReachTheModel)
{
    CQtMapWidget* map = view.MapWidget();
    QWheelEvent wheel(QPointF(30, 40), map->mapToGlobal(QPointF(30, 40)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(map, &wheel);
    QTest::mousePress(map, Qt::MiddleButton, {}, QPoint(100, 100));
    QMouseEvent move(QEvent::MouseMove, QPointF(90, 120), map->mapToGlobal(QPointF(90, 120)), Qt::NoButton,
                     Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(map, &move);
    QTest::mouseRelease(map, Qt::MiddleButton, {}, QPoint(90, 120));
    EXPECT_EQ(handler.log, (std::vector<std::string>{"wheel 30,40 0,-120 ctrl", "drag -10,20", "hover 90,120"}));

    model.SetStatusText("Orost (1)");
    model.SetZoomText("Zoom 1:2");
    const QList<QLabel*> labels = view.StatusBar()->findChildren<QLabel*>();
    QStringList texts;
    for (const QLabel* label : labels)
        texts << label->text();
    EXPECT_TRUE(texts.contains("Orost (1)"));
    EXPECT_TRUE(texts.contains("Zoom 1:2"));
}

// Submenus and check marks come from the model and follow it.
TEST(QtMainWindowMenu, SubmenusAndCheckMarksFollowTheModel)
{
    CRecordingWindowHandler handler;
    CMainWindow model(&handler, {{"File", {{1, "Recent", {}, true, false, false, {{2, "&1 a.scn"}}}}},
                                 {"View", {{3, "125%", {}, true, true, false}}}});
    CQtMainWindow view(model);
    QAction* recent = view.MenuAction(1);
    ASSERT_NE(recent, nullptr);
    ASSERT_NE(recent->menu(), nullptr);
    EXPECT_EQ(recent->menu()->actions().size(), 1);
    model.SetSubmenu(1, {{4, "&1 b.scn"}, {5, "&2 a.scn"}});
    EXPECT_EQ(view.MenuAction(1)->menu()->actions().size(), 2);
    view.MenuAction(5)->trigger();
    EXPECT_EQ(handler.log, (std::vector<std::string>{"menu 5"}));
    EXPECT_FALSE(view.MenuAction(3)->isChecked());
    model.CheckMenuItem(3, true);
    EXPECT_TRUE(view.MenuAction(3)->isChecked());
    // Choosing the checked item again leaves the mark to the model.
    view.MenuAction(3)->trigger();
    EXPECT_TRUE(view.MenuAction(3)->isChecked());
}

// The window comes back where it was and as large; a place on no screen is
// ignored (the size stays), and a window too small grows to its least size.
TEST(QtMainWindowPlace, ThePlaceIsKeptBetweenRuns)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("settings.ini");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    CRecordingWindowHandler handler;
    {
        CQtSettings settings(file);
        CMainWindow model(&handler, {{"File", {{1, "Exit"}}}});
        CQtMainWindow view(model, &settings);
        view.ShowAtRememberedPlace();
        // The first start takes most of the screen.
        EXPECT_GT(view.width(), screen.width() / 2);
        view.resize(1000, 700);
        view.move(screen.topLeft() + QPoint(40, 30));
        QCoreApplication::processEvents();
    }
    {
        CQtSettings settings(file);
        CMainWindow model(&handler, {{"File", {{1, "Exit"}}}});
        CQtMainWindow view(model, &settings);
        view.ShowAtRememberedPlace();
        EXPECT_EQ(view.size(), QSize(1000, 700));
        EXPECT_EQ(view.pos(), screen.topLeft() + QPoint(40, 30));
        // Remembered larger than the screen (before a larger interface size):
        // the window fits the screen again.
        settings.SetText("window/width", std::to_string(screen.width() * 2));
        settings.SetText("window/height", std::to_string(screen.height() * 2));
    }
    {
        CQtSettings settings(file);
        CMainWindow model(&handler, {{"File", {{1, "Exit"}}}});
        CQtMainWindow view(model, &settings);
        view.ShowAtRememberedPlace();
        EXPECT_TRUE(screen.contains(view.geometry())) << view.geometry().width() << "x" << view.geometry().height();
        settings.SetText("window/x", "-20000");
        settings.SetText("window/width", "10");
    }
    CQtSettings settings(file);
    CMainWindow model(&handler, {{"File", {{1, "Exit"}}}});
    CQtMainWindow view(model, &settings);
    view.ShowAtRememberedPlace();
    EXPECT_TRUE(screen.intersects(view.frameGeometry()));
    EXPECT_GE(view.width(), CMainWindow::kPanelWidth + CMainWindow::kMapWidth);
}

// Texts survive the file as the program's bytes; lists keep their order.
TEST(QtSettings, TextsAndListsRoundTrip)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("settings.ini");
    {
        CQtSettings settings(file);
        settings.SetText("data/directory", "/data/Caf\xC3\xA9 game");
        settings.SetList("recent/files", {"/b.scn", "/a b/c.scn"});
        settings.SetList("empty", {});
    }
    const CQtSettings settings(file);
    EXPECT_EQ(settings.Text("data/directory"), "/data/Caf\xC3\xA9 game");
    EXPECT_EQ(settings.Text("missing", "fallback"), "fallback");
    EXPECT_EQ(settings.List("recent/files"), (std::vector<std::string>{"/b.scn", "/a b/c.scn"}));
    EXPECT_TRUE(settings.List("empty").empty());
    EXPECT_TRUE(settings.List("missing").empty());
}

} // namespace
