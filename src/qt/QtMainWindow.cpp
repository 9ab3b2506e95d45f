#include "qt/QtMainWindow.h"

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
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>

namespace {

// Two rows of tabs leave the panel pages their full 500 pixels below them.
constexpr int kTabRowHeight = 21;
constexpr int kTabBarHeight = 2 * kTabRowHeight + 2;
// Room a tab button keeps around its text.
constexpr int kTabTextMargin = 8;
constexpr int kSmallestTabFontPixels = 8;

// The largest size of the default font, down to 8 pixels, at which every
// text fits the width.
QFont FontFittingTexts(const QStringList& texts, int width)
{
    QFont font = QApplication::font();
    int pixels = QFontInfo(font).pixelSize();
    for (; pixels > kSmallestTabFontPixels; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        bool fits = true;
        for (const QString& text : texts)
            fits = fits && metrics.horizontalAdvance(text) <= width;
        if (fits)
            break;
    }
    font.setPixelSize(pixels);
    return font;
}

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

} // namespace

CQtMainWindow::CQtMainWindow(CMainWindow& windowModel) : model(windowModel)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);

    auto* client = new QWidget(this);
    client->setFixedSize(CMainWindow::kPanelWidth + CMainWindow::kMapWidth, CMainWindow::kMapHeight);
    layout->addWidget(client);

    tabStrip = new QWidget(client);
    tabStrip->setGeometry(0, 0, CMainWindow::kPanelWidth, kTabBarHeight);
    tabGroup = new QButtonGroup(tabStrip);
    tabGroup->setExclusive(true);
    connect(tabGroup, &QButtonGroup::idClicked, this, [this](int index) {
        if (index != model.CurrentTab())
            model.UserSelectTab(index);
    });

    panelHost = new QWidget(client);
    panelHost->setGeometry(0, kTabBarHeight, CMainWindow::kPanelWidth, CMainWindow::kMapHeight - kTabBarHeight);

    map = new CQtMapWidget(model, client);
    map->setGeometry(CMainWindow::kPanelWidth, 0, CMainWindow::kMapWidth, CMainWindow::kMapHeight);

    // The application is active while any of its windows is: the editor's own
    // dialogs and boxes keep the map presenting.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { model.UserActivate(state == Qt::ApplicationActive); });

    model.SetView(this);
    TitleChanged();
    TabsChanged();
    MenuChanged();
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CQtMainWindow::TitleChanged()
{
    setWindowTitle(FromSingleByte(model.Title()));
}

int CQtMainWindow::CurrentTabButton() const
{
    return tabGroup->checkedId();
}

void CQtMainWindow::TabsChanged()
{
    const int columnWidth = CMainWindow::kPanelWidth / 2;
    while (tabButtons.size() < model.Tabs().size()) {
        const int index = static_cast<int>(tabButtons.size());
        auto* button = new QToolButton(tabStrip);
        button->setCheckable(true);
        button->setAutoRaise(false);
        button->setGeometry((index % 2) * columnWidth, (index / 2) * kTabRowHeight, columnWidth, kTabRowHeight);
        button->show();
        tabGroup->addButton(button, index);
        tabButtons.push_back(button);
    }
    QStringList texts;
    for (std::size_t i = 0; i < model.Tabs().size(); ++i)
        texts << FromSingleByte(model.Tabs()[i]).trimmed();
    const QFont font = FontFittingTexts(texts, columnWidth - kTabTextMargin);
    for (std::size_t i = 0; i < model.Tabs().size(); ++i) {
        tabButtons[i]->setFont(font);
        tabButtons[i]->setText(texts[static_cast<int>(i)]);
    }
    const QSignalBlocker blocker(tabGroup);
    if (model.CurrentTab() >= 0 && model.CurrentTab() < TabCount())
        tabButtons[static_cast<std::size_t>(model.CurrentTab())]->setChecked(true);
}

void CQtMainWindow::MenuChanged()
{
    menuBar->clear();
    menuActions.clear();
    QString popupKeys;
    for (const CMenuPopupTemplate& popup : model.Menu()) {
        QMenu* menu = menuBar->addMenu(WithAccelerator(FromSingleByte(popup.text), popupKeys));
        QString itemKeys;
        for (const CMenuItemTemplate& item : popup.items) {
            QAction* action = menu->addAction(WithAccelerator(FromSingleByte(item.text), itemKeys));
            // The keys work wherever the window has the keyboard, the map included.
            action->setShortcuts(KeysOf(item.shortcuts));
            action->setShortcutContext(Qt::WindowShortcut);
            action->setEnabled(item.enabled);
            const int command = item.commandId;
            connect(action, &QAction::triggered, this, [this, command] { model.UserMenu(command); });
            menuActions[command] = action;
        }
    }
}

void CQtMainWindow::MenuItemChanged(int commandId)
{
    const auto found = menuActions.find(commandId);
    if (found != menuActions.end())
        found->second->setEnabled(model.IsMenuItemEnabled(commandId));
}

void CQtMainWindow::FrameChanged(const CFrame& frame)
{
    map->ShowFrame(frame);
}

void CQtMainWindow::FocusMap()
{
    map->setFocus();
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
}

void CQtMapWidget::ShowFrame(const CFrame& frame)
{
    if (frame.pixels == nullptr || frame.width <= 0 || frame.height <= 0)
        return;
    const QImage::Format format = frame.rgb565 ? QImage::Format_RGB16 : QImage::Format_RGB555;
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
    update();
}

void CQtMapWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (picture.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(0, 0, picture);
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
    default: return Key::Other;
    }
}

void CQtMapWidget::keyPressEvent(QKeyEvent* event)
{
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
    const MouseButton button = event->button() == Qt::RightButton ? MouseButton::Right : MouseButton::Left;
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    const QPoint point = event->position().toPoint();
    model.UserMouseDown(button, point.x() + CMainWindow::kPanelWidth, point.y(),
                        event->modifiers().testFlag(Qt::ControlModifier));
}
