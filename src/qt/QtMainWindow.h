#pragma once

#include "platform/MainWindow.h"

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <map>
#include <vector>

class QAction;
class QButtonGroup;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QToolButton;
class CQtMapWidget;
class CQtProblemList;
class CSettings;

// The main window on screen: the menu, the 182-pixel side panel (tab strip
// above the page host) on the left, the map filling the rest (with the
// problems list on its right while that is shown), and the status bar below. The window may be resized and maximised down to the panel
// beside a 608 x 544 map; its place and size are kept in the settings.
class CQtMainWindow : public QWidget, public IMainWindowView {
public:
    // Without settings the window starts at its smallest size and keeps
    // nothing.
    explicit CQtMainWindow(CMainWindow& model, CSettings* settings = nullptr);
    ~CQtMainWindow() override;

    void TitleChanged() override;
    void TabsChanged() override;
    void MenuChanged() override;
    void MenuItemChanged(int commandId) override;
    void FrameChanged(const CFrame& frame) override;
    void FocusMap() override;
    void StatusChanged() override;

    // Shows the window where it was last (maximised if it was), or at a
    // size that fits the screen at the first start. A remembered place on
    // no screen is ignored.
    void ShowAtRememberedPlace();
    // Keeps the window's place, size and maximised state in the settings.
    void RememberPlace() const;

    QWidget* PanelHost() const { return panelHost; }
    CQtMapWidget* MapWidget() const { return map; }
    CQtProblemList* ProblemList() const { return problems; }
    QStatusBar* StatusBar() const { return statusBar; }
    // The tab strip: one checkable button per tab, two to a row.
    int TabCount() const { return static_cast<int>(tabButtons.size()); }
    int CurrentTabButton() const;
    QToolButton* TabButton(int index) const { return tabButtons[static_cast<std::size_t>(index)]; }
    QAction* MenuAction(int commandId) const;

    // The settings' keys of the window's place.
    static constexpr const char* kPlaceKeys[] = {"window/x", "window/y", "window/width", "window/height"};
    static constexpr const char* kMaximisedKey = "window/maximised";

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void AddMenuItems(QMenu* menu, const std::vector<CMenuItemTemplate>& items);
    void LayOutTabRow(std::size_t first);

    CMainWindow& model;
    CSettings* settings;
    QMenuBar* menuBar = nullptr;
    std::map<int, QAction*> menuActions; // by command id
    QWidget* tabStrip = nullptr;
    QButtonGroup* tabGroup = nullptr;
    std::vector<QToolButton*> tabButtons;
    QWidget* panelHost = nullptr;
    CQtMapWidget* map = nullptr;
    CQtProblemList* problems = nullptr;
    QStatusBar* statusBar = nullptr;
    QLabel* provinceLabel = nullptr;
    QLabel* zoomLabel = nullptr;
};

// The map picture: paints the last presented frame and turns keys and the
// mouse into the window's input: clicks, the cursor's place, the wheel, a
// drag with the middle button, and its own size.
class CQtMapWidget : public QWidget {
public:
    CQtMapWidget(CMainWindow& model, QWidget* parent);

    void ShowFrame(const CFrame& frame);
    const QImage& Picture() const { return picture; }

    // The editor's key for a Qt key event (Other when it has none).
    static Key KeyOf(int qtKey, bool keypad);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CMainWindow& model;
    QImage picture;
    bool dragging = false;
    QPoint dragFrom;
};
