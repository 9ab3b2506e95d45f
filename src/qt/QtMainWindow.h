#pragma once

#include "platform/MainWindow.h"

#include <QImage>
#include <QWidget>
#include <map>
#include <vector>

class QAction;
class QMenuBar;
class QButtonGroup;
class QToolButton;
class CQtMapWidget;

// The main window on screen: the menu, the 182-pixel side panel (tab strip
// above the page host) and the 608 x 544 map beside it, at a fixed size.
class CQtMainWindow : public QWidget, public IMainWindowView {
public:
    explicit CQtMainWindow(CMainWindow& model);

    void TitleChanged() override;
    void TabsChanged() override;
    void MenuChanged() override;
    void MenuItemChanged(int commandId) override;
    void FrameChanged(const CFrame& frame) override;
    void FocusMap() override;

    QWidget* PanelHost() const { return panelHost; }
    CQtMapWidget* MapWidget() const { return map; }
    // The tab strip: one checkable button per tab, two to a row, so that the
    // four tabs fit the panel's width without scrolling.
    int TabCount() const { return static_cast<int>(tabButtons.size()); }
    int CurrentTabButton() const;
    QToolButton* TabButton(int index) const { return tabButtons[static_cast<std::size_t>(index)]; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CMainWindow& model;
    QMenuBar* menuBar = nullptr;
    std::map<int, QAction*> menuActions; // by command id
    QWidget* tabStrip = nullptr;
    QButtonGroup* tabGroup = nullptr;
    std::vector<QToolButton*> tabButtons;
    QWidget* panelHost = nullptr;
    CQtMapWidget* map = nullptr;
};

// The map picture: paints the last presented frame and turns keys and mouse
// presses into the window's input.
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

private:
    CMainWindow& model;
    QImage picture;
};
