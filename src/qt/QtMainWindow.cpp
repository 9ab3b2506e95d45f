#include "qt/QtMainWindow.h"

#include "platform/Settings.h"
#include "qt/QtProblemList.h"
#include "qt/QtText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontInfo>
#include <QGuiApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cstring>

namespace {

// Two rows of tabs leave the panel pages their full 500 pixels below them.
constexpr int kTabRowHeight = 21;
constexpr int kTabBarHeight = 2 * kTabRowHeight + 2;
// Room a tab button keeps around its text.
constexpr int kTabTextMargin = 8;
// Of a remembered place at least this much must lie on a screen.
constexpr int kVisibleWidth = 120;
constexpr int kVisibleHeight = 40;
// At the first start the window takes this share of the screen.
constexpr double kFirstStartShare = 0.85;

// A menu text with its Alt key: the text's own "&" if it has one, else
// before its first letter that no earlier entry of the same menu took.
QString WithAccelerator(const QString& text, QString& taken)
{
    if (text.contains('&'))
        return text;
    qsizetype at = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text[i].isLetter())
            continue;
        if (at < 0)
            at = i;
        if (!taken.contains(text[i].toLower())) {
            at = i;
            break;
        }
    }
    if (at < 0)
        return text;
    taken += text[at].toLower();
    QString marked = text;
    marked.insert(at, '&');
    return marked;
}

// The keys an item names, with the platform's standard keys for the same
// action (a desktop may bind Quit or Redo to more than one key).
QList<QKeySequence> KeysOf(const std::vector<std::string>& shortcuts)
{
    static const QKeySequence::StandardKey kStandard[] = {
        QKeySequence::New,  QKeySequence::Open, QKeySequence::Save, QKeySequence::SaveAs,
        QKeySequence::Quit, QKeySequence::Undo, QKeySequence::Redo,
    };
    QList<QKeySequence> keys;
    const auto add = [&keys](const QKeySequence& key) {
        if (!key.isEmpty() && !keys.contains(key))
            keys << key;
    };
    for (const std::string& shortcut : shortcuts) {
        const QKeySequence key(QString::fromStdString(shortcut));
        add(key);
        for (QKeySequence::StandardKey standard : kStandard) {
            const QList<QKeySequence> bindings = QKeySequence::keyBindings(standard);
            if (bindings.contains(key)) {
                for (const QKeySequence& binding : bindings)
                    add(binding);
            }
        }
    }
    return keys;
}

// Where a window of this place goes so that it lies within the area, as far
// as its size allows (the top left corner wins).
QPoint KeptInside(const QRect& window, const QRect& area)
{
    const int x = std::max(area.left(), std::min(window.left(), area.right() + 1 - window.width()));
    const int y = std::max(area.top(), std::min(window.top(), area.bottom() + 1 - window.height()));
    return QPoint(x, y);
}

} // namespace

CQtMainWindow::CQtMainWindow(CMainWindow& windowModel, CSettings* windowSettings)
    : model(windowModel), settings(windowSettings)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    layout->addLayout(body, 1);

    // The panel keeps its width and the pages their laid-out height; the
    // map takes every other pixel.
    auto* panel = new QWidget(this);
    panel->setFixedWidth(CMainWindow::kPanelWidth);
    panel->setMinimumHeight(CMainWindow::kMapHeight);
    body->addWidget(panel);

    tabStrip = new QWidget(panel);
    tabStrip->setGeometry(0, 0, CMainWindow::kPanelWidth, kTabBarHeight);
    tabGroup = new QButtonGroup(tabStrip);
    tabGroup->setExclusive(true);
    connect(tabGroup, &QButtonGroup::idClicked, this, [this](int index) {
        if (index != model.CurrentTab())
            model.UserSelectTab(index);
    });

    panelHost = new QWidget(panel);
    panelHost->setGeometry(0, kTabBarHeight, CMainWindow::kPanelWidth, CMainWindow::kMapHeight - kTabBarHeight);

    // The problems list shares the map's place, on its right.
    auto* mapSplitter = new QSplitter(Qt::Horizontal, this);
    mapSplitter->setChildrenCollapsible(false);
    map = new CQtMapWidget(model, mapSplitter);
    map->setMinimumSize(CMainWindow::kMapWidth, CMainWindow::kMapHeight);
    map->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    problems = new CQtProblemList(model.Problems(), mapSplitter);
    mapSplitter->addWidget(map);
    mapSplitter->addWidget(problems);
    mapSplitter->setStretchFactor(0, 1);
    mapSplitter->setStretchFactor(1, 0);
    body->addWidget(mapSplitter, 1);

    statusBar = new QStatusBar(this);
    provinceLabel = new QLabel(statusBar);
    provinceLabel->setTextFormat(Qt::PlainText);
    // A long name must not make the window wider.
    provinceLabel->setMinimumWidth(1);
    provinceLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    zoomLabel = new QLabel(statusBar);
    zoomLabel->setTextFormat(Qt::PlainText);
    statusBar->addWidget(provinceLabel, 1);
    statusBar->addPermanentWidget(zoomLabel);
    layout->addWidget(statusBar);

    // Escape leaves a field for the map, as a click on it would.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { model.FocusMap(); });

    // The application is active while any of its windows is: the editor's own
    // dialogs and boxes keep the map presenting.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { model.UserActivate(state == Qt::ApplicationActive); });

    model.SetView(this);
    TitleChanged();
    TabsChanged();
    MenuChanged();
    StatusChanged();
    resize(minimumSizeHint());
}

// The window model may be gone already (the shell that holds it ends before
// the platform that holds this view): only the settings are touched here.
CQtMainWindow::~CQtMainWindow()
{
    RememberPlace();
}

void CQtMainWindow::TitleChanged()
{
    setWindowTitle(FromSingleByte(model.Title()));
}

// The index of the checked button, or -1 while none is checked.
int CQtMainWindow::CurrentTabButton() const
{
    return tabGroup->checkedId();
}

void CQtMainWindow::TabsChanged()
{
    while (tabButtons.size() < model.Tabs().size()) {
        auto* button = new QToolButton(tabStrip);
        button->setCheckable(true);
        button->setAutoRaise(false);
        button->show();
        tabGroup->addButton(button, static_cast<int>(tabButtons.size()));
        tabButtons.push_back(button);
    }
    for (std::size_t first = 0; first < tabButtons.size(); first += 2)
        LayOutTabRow(first);
    const QSignalBlocker blocker(tabGroup);
    if (model.CurrentTab() >= 0 && model.CurrentTab() < TabCount())
        tabButtons[static_cast<std::size_t>(model.CurrentTab())]->setChecked(true);
}

// Two tabs share a row in the application's font: each gets the width its
// text needs and half of what is left, so "Centres of Trade" beside a short
// name shows whole; a text still too long is cut and shown whole as the
// button's tip.
void CQtMainWindow::LayOutTabRow(std::size_t first)
{
    const std::size_t count = std::min<std::size_t>(2, tabButtons.size() - first);
    QString texts[2];
    int needs[2] = {0, 0};
    int needed = 0;
    for (std::size_t i = 0; i < count; ++i) {
        texts[i] = FromSingleByte(model.Tabs()[first + i]).trimmed();
        needs[i] = QFontMetrics(tabButtons[first + i]->font()).horizontalAdvance(texts[i]) + kTabTextMargin;
        needed += needs[i];
    }
    const int spare = CMainWindow::kPanelWidth - needed;
    int left = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const bool last = i + 1 == count;
        const int width = last ? CMainWindow::kPanelWidth - left
                         : spare >= 0 ? needs[i] + spare / static_cast<int>(count)
                                      : CMainWindow::kPanelWidth / static_cast<int>(count);
        QToolButton* button = tabButtons[first + i];
        button->setGeometry(left, static_cast<int>(first / 2) * kTabRowHeight, width, kTabRowHeight);
        const QString shown =
            QFontMetrics(button->font()).elidedText(texts[i], Qt::ElideRight, width - kTabTextMargin);
        button->setText(shown);
        button->setToolTip(shown == texts[i] ? QString() : texts[i]);
        left += width;
    }
}

void CQtMainWindow::AddMenuItems(QMenu* menu, const std::vector<CMenuItemTemplate>& items)
{
    QString itemKeys;
    for (const CMenuItemTemplate& item : items) {
        const QString text = WithAccelerator(FromSingleByte(item.text), itemKeys);
        QAction* action = nullptr;
        if (!item.submenu.empty()) {
            QMenu* submenu = menu->addMenu(text);
            AddMenuItems(submenu, item.submenu);
            action = submenu->menuAction();
        } else {
            action = menu->addAction(text);
            // The keys work wherever the window has the keyboard, the map included.
            action->setShortcuts(KeysOf(item.shortcuts));
            action->setShortcutContext(Qt::WindowShortcut);
            action->setCheckable(item.checkable);
            action->setChecked(item.checked);
            const int command = item.commandId;
            connect(action, &QAction::triggered, this, [this, command] {
                model.UserMenu(command);
                // Qt turns a checkable item over by itself; the model decides
                // its mark (choosing the checked choice again keeps it).
                if (QAction* shown = MenuAction(command); shown != nullptr && shown->isCheckable())
                    shown->setChecked(model.IsMenuItemChecked(command));
            });
        }
        action->setEnabled(item.enabled);
        menuActions[item.commandId] = action;
    }
}

void CQtMainWindow::MenuChanged()
{
    menuBar->clear();
    menuActions.clear();
    QString popupKeys;
    for (const CMenuPopupTemplate& popup : model.Menu())
        AddMenuItems(menuBar->addMenu(WithAccelerator(FromSingleByte(popup.text), popupKeys)), popup.items);
}

QAction* CQtMainWindow::MenuAction(int commandId) const
{
    const auto found = menuActions.find(commandId);
    return found != menuActions.end() ? found->second : nullptr;
}

void CQtMainWindow::MenuItemChanged(int commandId)
{
    QAction* action = MenuAction(commandId);
    if (action == nullptr)
        return;
    action->setEnabled(model.IsMenuItemEnabled(commandId));
    if (action->isCheckable())
        action->setChecked(model.IsMenuItemChecked(commandId));
}

void CQtMainWindow::FrameChanged(const CFrame& frame)
{
    map->ShowFrame(frame);
}

void CQtMainWindow::FocusMap()
{
    map->setFocus();
}

void CQtMainWindow::StatusChanged()
{
    provinceLabel->setText(FromSingleByte(model.StatusText()));
    zoomLabel->setText(FromSingleByte(model.ZoomText()));
}

void CQtMainWindow::ShowAtRememberedPlace()
{
    const QRect available = QGuiApplication::primaryScreen() != nullptr
                                ? QGuiApplication::primaryScreen()->availableGeometry()
                                : QRect(0, 0, 1920, 1080);
    QRect place;
    bool maximised = false;
    if (settings != nullptr) {
        bool valid = true;
        int values[4] = {};
        for (int i = 0; i < 4; ++i) {
            bool ok = false;
            values[i] = QString::fromStdString(settings->Text(kPlaceKeys[i])).toInt(&ok);
            valid = valid && ok;
        }
        if (valid)
            place = QRect(values[0], values[1], values[2], values[3]);
        maximised = settings->Text(kMaximisedKey) == "1";
    }
    const auto onSomeScreen = [](const QRect& rect) {
        for (const QScreen* screen : QGuiApplication::screens()) {
            const QRect seen = rect.intersected(screen->availableGeometry());
            if (seen.width() >= kVisibleWidth && seen.height() >= kVisibleHeight)
                return true;
        }
        return false;
    };
    if (place.isValid()) {
        // A larger interface size may have made the remembered size too big.
        resize(place.size().boundedTo(available.size()).expandedTo(minimumSizeHint()));
        if (onSomeScreen(QRect(place.topLeft(), QSize(place.width(), kVisibleHeight))))
            move(KeptInside(QRect(place.topLeft(), size()), available));
        else
            move(available.center() - rect().center());
    } else {
        const QSize first(static_cast<int>(available.width() * kFirstStartShare),
                          static_cast<int>(available.height() * kFirstStartShare));
        resize(first.expandedTo(minimumSizeHint()));
        move(available.center() - rect().center());
    }
    if (maximised)
        showMaximized();
    else
        show();
}

void CQtMainWindow::RememberPlace() const
{
    if (settings == nullptr)
        return;
    // A maximised window keeps the place it goes back to.
    const QRect normal = isMaximized() ? normalGeometry() : QRect(pos(), size());
    const int values[4] = {normal.x(), normal.y(), normal.width(), normal.height()};
    for (int i = 0; i < 4; ++i)
        settings->SetText(kPlaceKeys[i], std::to_string(values[i]));
    settings->SetText(kMaximisedKey, isMaximized() ? "1" : "0");
}

void CQtMainWindow::closeEvent(QCloseEvent* event)
{
    // The handler decides; the window goes when the loop ends.
    event->ignore();
    model.UserClose();
}

CQtMapWidget::CQtMapWidget(CMainWindow& windowModel, QWidget* parent) : QWidget(parent), model(windowModel)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The status bar follows the cursor without a button held.
    setMouseTracking(true);
}

void CQtMapWidget::ShowFrame(const CFrame& frame)
{
    // A frame without pixels leaves the last picture standing.
    if (frame.pixels == nullptr || frame.width <= 0 || frame.height <= 0)
        return;
    const QImage::Format format = frame.rgb565 ? QImage::Format_RGB16 : QImage::Format_RGB555;
    // Both formats take 2 bytes a pixel. Rows are compared and copied singly, because the source's
    // pitch and QImage's padding to 4 bytes may differ: 3 pixels are 6 bytes, but 8 in the image.
    const std::size_t rowBytes = static_cast<std::size_t>(frame.width) * 2;
    const auto sourceRow = [&frame](int y) { return frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.pitch; };
    // The loop presents every 10 ms whether or not the map changed; an
    // unchanged frame is not painted again, so an idle editor stays idle.
    if (picture.format() == format && picture.width() == frame.width && picture.height() == frame.height) {
        bool same = true;
        for (int y = 0; same && y < frame.height; ++y)
            same = std::memcmp(picture.constScanLine(y), sourceRow(y), rowBytes) == 0;
        if (same)
            return;
    } else {
        picture = QImage(frame.width, frame.height, format);
    }
    // A copy: the screen image goes on changing after it was presented.
    for (int y = 0; y < frame.height; ++y)
        std::memcpy(picture.scanLine(y), sourceRow(y), rowBytes);
    // Only asks for a repaint; several frames shown before Qt gets to it end in one painting of
    // the latest.
    update();
}

void CQtMapWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (!picture.isNull())
        painter.drawImage(0, 0, picture);
    // Until the next frame follows a new size, the rest stays dark.
    const QRegion rest = QRegion(rect()) - QRegion(picture.rect());
    for (const QRect& part : rest)
        painter.fillRect(part, Qt::black);
}

Key CQtMapWidget::KeyOf(int qtKey, bool keypad)
{
    if (keypad) {
        switch (qtKey) {
        case Qt::Key_1: case Qt::Key_End: return Key::Keypad1;
        case Qt::Key_2: case Qt::Key_Down: return Key::Keypad2;
        case Qt::Key_3: case Qt::Key_PageDown: return Key::Keypad3;
        case Qt::Key_4: case Qt::Key_Left: return Key::Keypad4;
        case Qt::Key_6: case Qt::Key_Right: return Key::Keypad6;
        case Qt::Key_7: case Qt::Key_Home: return Key::Keypad7;
        case Qt::Key_8: case Qt::Key_Up: return Key::Keypad8;
        case Qt::Key_9: case Qt::Key_PageUp: return Key::Keypad9;
        case Qt::Key_Plus: return Key::KeypadPlus;
        case Qt::Key_Minus: return Key::KeypadMinus;
        default: return Key::Other;
        }
    }
    switch (qtKey) {
    case Qt::Key_Home: return Key::Home;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_PageUp: return Key::PageUp;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_End: return Key::End;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_PageDown: return Key::PageDown;
    // Keyboards without a keypad zoom with the main keys.
    case Qt::Key_Plus: case Qt::Key_Equal: return Key::KeypadPlus;
    case Qt::Key_Minus: return Key::KeypadMinus;
    default: return Key::Other;
    }
}

void CQtMapWidget::keyPressEvent(QKeyEvent* event)
{
    // Repeated presses of a held key are passed on too; only repeated releases are held back.
    model.UserKeyDown(KeyOf(event->key(), event->modifiers().testFlag(Qt::KeypadModifier)));
}

void CQtMapWidget::keyReleaseEvent(QKeyEvent* event)
{
    // Held keys repeat as press and release pairs; only the real release
    // stops the scrolling.
    if (event->isAutoRepeat())
        return;
    model.UserKeyUp(KeyOf(event->key(), event->modifiers().testFlag(Qt::KeypadModifier)));
}

void CQtMapWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::MiddleButton) {
        dragging = true;
        dragFrom = point;
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    const MouseButton button = event->button() == Qt::RightButton ? MouseButton::Right : MouseButton::Left;
    model.UserMouseDown(button, point.x() + CMainWindow::kPanelWidth, point.y(),
                        event->modifiers().testFlag(Qt::ControlModifier));
}

void CQtMapWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (dragging) {
        const QPoint moved = point - dragFrom;
        dragFrom = point;
        model.UserDragMap(moved.x(), moved.y());
    }
    model.UserHoverMap(point.x(), point.y());
}

void CQtMapWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && dragging) {
        dragging = false;
        unsetCursor();
    }
}

void CQtMapWidget::wheelEvent(QWheelEvent* event)
{
    CWheelInput wheel;
    const QPoint point = event->position().toPoint();
    wheel.x = point.x();
    wheel.y = point.y();
    wheel.angleX = event->angleDelta().x();
    wheel.angleY = event->angleDelta().y();
    wheel.pixelX = event->pixelDelta().x();
    wheel.pixelY = event->pixelDelta().y();
    wheel.ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    wheel.shift = event->modifiers().testFlag(Qt::ShiftModifier);
    model.UserWheel(wheel);
    event->accept();
}

void CQtMapWidget::leaveEvent(QEvent* /*event*/)
{
    model.UserLeaveMap();
}

void CQtMapWidget::resizeEvent(QResizeEvent* /*event*/)
{
    model.UserResizeMap(width(), height());
}
