#include "qt/QtDialogView.h"

#include "platform/Dialog.h"
#include "qt/QtListCombo.h"
#include "qt/QtText.h"
#include "qt/QtTrackBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

// What the templates keep between a label and the control on its right.
constexpr int kLabelGap = 2;
// Wider than any style's smallest button, so that only the frame, box or dot
// beside the text counts when a button is measured.
constexpr int kProbeTextWidth = 400;

// The place from the template, not the widget's current geometry: fitting moves labels, and
// measuring from a moved label would let each pass build on the one before.
QRect TemplateRect(const CControl& control)
{
    return QRect(control.layout.x, control.layout.y, control.layout.width, control.layout.height);
}

// Nothing is wrapped here, but line breaks already in the text count, so a text of two lines needs
// the height of both.
bool FitsOnOneLine(const QFontMetrics& metrics, const QString& text, const QSize& space)
{
    const QSize need = metrics.size(0, text);
    return need.width() <= space.width() && need.height() <= space.height();
}

// The rectangle is about a million pixels high, so only its width makes the text wrap. A single
// word wider than the space cannot be broken and makes the width test fail.
bool FitsWrapped(const QFontMetrics& metrics, const QString& text, const QSize& space)
{
    const QRect need = metrics.boundingRect(QRect(0, 0, space.width(), 1 << 20), Qt::TextWordWrap, text);
    return need.width() <= space.width() && need.height() <= space.height();
}

// The width a button leaves its text, as its style measures the button (a
// box or dot keeps its spacing only beside a text).
int ButtonTextRoom(const QAbstractButton& button, ControlKind kind, const QString& text)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = text;
    if (const auto* push = qobject_cast<const QPushButton*>(&button); push != nullptr && push->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const QStyle::ContentsType type = kind == ControlKind::CheckBox      ? QStyle::CT_CheckBox
                                      : kind == ControlKind::RadioButton ? QStyle::CT_RadioButton
                                                                         : QStyle::CT_PushButton;
    const QSize probe(kProbeTextWidth, button.fontMetrics().height());
    const int besideText = button.style()->sizeFromContents(type, &option, probe, &button).width() - kProbeTextWidth;
    return button.width() - besideText;
}

// The text cut short with an ellipsis to the width. Widgets measure a text's
// bounding size, which may be a pixel wider than the advances the cut counts.
QString Elided(const QFontMetrics& metrics, const QString& text, int width, int flags)
{
    QString shown = text;
    for (int cut = width; cut > 0 && metrics.size(flags, shown).width() > width; --cut)
        shown = metrics.elidedText(text, Qt::ElideRight, cut, flags);
    return shown;
}

// The whole text as tool tip, only where it is cut short.
void TipWholeText(QWidget& widget, const QString& shown, const QString& whole)
{
    widget.setToolTip(shown == whole ? QString() : whole);
}

// Keys that undo or redo the scenario wherever the focus is: a field's own
// text undo is not what the user means by them.
bool IsScenarioUndoKey(QKeyEvent* key)
{
    return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
           key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           key->keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

} // namespace

CQtDialogView::CQtDialogView(CDialog& dialog, QWidget* parent) : QWidget(parent), model(&dialog)
{
    const CDialogTemplate& layout = dialog.Layout();
    setFixedSize(layout.width, layout.height);
    if (dialog.Parent() != nullptr)
        move(layout.x, layout.y);
    // Group boxes first, so the controls they frame stay on top of them.
    for (const CControl& control : dialog.Controls()) {
        if (control.Kind() == ControlKind::GroupBox)
            CreateControl(control.Id());
    }
    for (const CControl& control : dialog.Controls()) {
        if (control.Kind() != ControlKind::GroupBox)
            CreateControl(control.Id());
    }
    dialog.SetView(this);
    DialogChanged(dialog);
}

CQtDialogView::~CQtDialogView()
{
    if (model != nullptr && model->View() == this)
        model->SetView(nullptr);
    model = nullptr;
    // The controls go after this part of the view: one losing the focus then
    // must not call back into it (a field would finish its editing).
    for (const auto& [id, widget] : widgets) {
        QWidget* watched = widget;
        if (auto* combo = dynamic_cast<CQtListCombo*>(widget)) {
            combo->onChoose = nullptr;
            combo->onBrowse = nullptr;
            combo->onFinish = nullptr;
            if (combo->lineEdit() != nullptr)
                watched = combo->lineEdit();
        }
        for (QObject* control : {static_cast<QObject*>(widget), static_cast<QObject*>(watched)}) {
            control->removeEventFilter(this);
            QObject::disconnect(control, nullptr, this, nullptr);
        }
    }
}

void CQtDialogView::DialogDestroyed(const CDialog& /*dialog*/)
{
    // The widgets outlive this call until deleteLater takes effect. With the pointer cleared, a
    // late signal or the destructor no longer reaches for the model.
    model = nullptr;
    hide();
    deleteLater();
}

QWidget* CQtDialogView::ControlWidget(int controlId) const
{
    const auto found = widgets.find(controlId);
    return found != widgets.end() ? found->second : nullptr;
}

void CQtDialogView::CreateControl(int id)
{
    const CControl& control = *model->Control(id);
    const QString label = FromSingleByte(control.layout.label);
    QWidget* widget = nullptr;
    switch (control.Kind()) {
    case ControlKind::Static: {
        auto* text = new QLabel(label, this);
        text->setTextFormat(Qt::PlainText); // the system's texts, never markup
        widget = text;
        break;
    }
    case ControlKind::GroupBox:
        widget = new QGroupBox(label, this);
        break;
    case ControlKind::PushButton: {
        auto* button = new QPushButton(label, this);
        connect(button, &QPushButton::clicked, this, [this, id] { if (model) model->UserClick(id); });
        widget = button;
        break;
    }
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(label, this);
        connect(box, &QCheckBox::clicked, this, [this, id] { if (model) model->UserClick(id); });
        widget = box;
        break;
    }
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(label, this);
        radio->setAutoExclusive(false); // the model keeps the groups
        connect(radio, &QRadioButton::clicked, this, [this, id] { if (model) model->UserClick(id); });
        widget = radio;
        break;
    }
    case ControlKind::Edit:
    case ControlKind::NumberEdit:
    case ControlKind::SignedEdit: {
        auto* edit = new QLineEdit(this);
        if (control.Kind() != ControlKind::Edit) {
            const QString pattern = control.Kind() == ControlKind::NumberEdit ? "[0-9]*" : "-?[0-9]*";
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
        }
        ConnectEdit(edit, id);
        widget = edit;
        break;
    }
    case ControlKind::ListCombo:
    case ControlKind::EditCombo: {
        auto* combo = new CQtListCombo(this);
        if (control.Kind() == ControlKind::EditCombo) {
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            ConnectEdit(combo->lineEdit(), id);
        }
        combo->onChoose = [this, id](int index) { if (model) model->UserSelect(id, index); };
        combo->onBrowse = [this, id](int index) { if (model) model->UserBrowse(id, index); };
        combo->onFinish = [this, id] { if (model) model->UserFinishEditing(id); };
        widget = combo;
        break;
    }
    case ControlKind::TrackBar: {
        auto* slider = new CQtTrackBar(this);
        slider->installEventFilter(this);
        // A move the mouse does not hold (a key, the wheel) is over at once:
        // it is reported as a release, so every value the user gives the
        // slider reaches the model. Code's changes are mirrored with the
        // signals blocked and never come back here.
        connect(slider, &QSlider::valueChanged, this, [this, slider, id](int value) {
            if (model != nullptr && !slider->isSliderDown())
                model->UserReleaseTrack(id, value);
        });
        widget = slider;
        break;
    }
    }
    // A click leaves the keyboard where it was (the map's arrow keys, mostly).
    if (qobject_cast<QAbstractButton*>(widget) != nullptr)
        widget->setFocusPolicy(Qt::TabFocus);
    widget->setGeometry(control.layout.x, control.layout.y, control.layout.width, control.layout.height);
    widget->setProperty("controlId", id);
    widgets[id] = widget;
    Mirror(id);
}

// Each keystroke reaches the model's field; the handler hears of it when
// editing is finished (Enter, Tab, the focus leaving).
void CQtDialogView::ConnectEdit(QLineEdit* edit, int id)
{
    connect(edit, &QLineEdit::textEdited, this,
            [this, id](const QString& text) { if (model) model->UserEdit(id, ToSingleByte(text)); });
    connect(edit, &QLineEdit::editingFinished, this, [this, id] { if (model) model->UserFinishEditing(id); });
    edit->installEventFilter(this);
}

void CQtDialogView::TriggerWindowCommand(const QKeyEvent& key)
{
    const QKeySequence pressed(key.keyCombination());
    for (QAction* action : window()->findChildren<QAction*>()) {
        if (action->isEnabled() && action->shortcuts().contains(pressed)) {
            action->trigger();
            return;
        }
    }
}

bool CQtDialogView::eventFilter(QObject* watched, QEvent* event)
{
    // Declined here, the undo keys reach the window's Undo and Redo.
    if (event->type() == QEvent::ShortcutOverride && qobject_cast<QLineEdit*>(watched) != nullptr &&
        IsScenarioUndoKey(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    // An undo key reaches a field itself only while the window's Undo or
    // Redo cannot act (before the first step): the typing becomes a step
    // first, then the window's command, able to act now, takes it. The
    // field's own text undo never runs.
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched) != nullptr &&
        IsScenarioUndoKey(static_cast<QKeyEvent*>(event))) {
        if (model != nullptr)
            model->UserFinishEditing(watched->property("controlId").toInt());
        TriggerWindowCommand(*static_cast<QKeyEvent*>(event));
        return true;
    }
    // A drag is reported once, when the mouse lets go of the slider.
    if (event->type() == QEvent::MouseButtonRelease && model != nullptr) {
        if (auto* slider = qobject_cast<QSlider*>(watched)) {
            const int id = slider->property("controlId").toInt();
            const int value = slider->value();
            model->UserReleaseTrack(id, value);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CQtDialogView::ControlChanged(const CDialog& /*dialog*/, int controlId)
{
    Mirror(controlId);
}

void CQtDialogView::Mirror(int id)
{
    if (model == nullptr)
        return;
    const CControl* control = model->Control(id);
    QWidget* widget = ControlWidget(id);
    if (control == nullptr || widget == nullptr)
        return;
    const QSignalBlocker blocker(widget);
    widget->setEnabled(control->enabled);
    widget->setVisible(control->visible);
    const QString text = FromSingleByte(control->text);
    switch (control->Kind()) {
    case ControlKind::Static:
        FitLabel(*control, *static_cast<QLabel*>(widget));
        break;
    case ControlKind::GroupBox:
        static_cast<QGroupBox*>(widget)->setTitle(text);
        break;
    case ControlKind::PushButton:
        FitButton(*control, *static_cast<QAbstractButton*>(widget));
        break;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: {
        auto* button = static_cast<QAbstractButton*>(widget);
        FitButton(*control, *button);
        button->setChecked(control->checked);
        break;
    }
    case ControlKind::Edit:
    case ControlKind::NumberEdit:
    case ControlKind::SignedEdit: {
        auto* edit = static_cast<QLineEdit*>(widget);
        if (edit->text() != text) // leaves the cursor alone while the user types
            edit->setText(text);
        break;
    }
    case ControlKind::ListCombo:
    case ControlKind::EditCombo: {
        auto* combo = static_cast<QComboBox*>(widget);
        const QSignalBlocker editBlocker(combo->lineEdit());
        bool same = combo->count() == static_cast<int>(control->items.size());
        for (int i = 0; same && i < combo->count(); ++i)
            same = combo->itemText(i) == FromSingleByte(control->items[static_cast<std::size_t>(i)].text);
        if (!same) {
            combo->clear();
            for (const CComboItem& item : control->items)
                combo->addItem(FromSingleByte(item.text));
        }
        combo->setCurrentIndex(control->selection);
        if (control->Kind() == ControlKind::EditCombo && combo->lineEdit()->text() != text)
            combo->lineEdit()->setText(text);
        break;
    }
    case ControlKind::TrackBar: {
        auto* slider = static_cast<QSlider*>(widget);
        slider->setRange(control->rangeMin, control->rangeMax);
        slider->setValue(control->position);
        break;
    }
    }
}

void CQtDialogView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        FitTexts();
}

void CQtDialogView::FitTexts()
{
    if (model == nullptr)
        return;
    for (const CControl& control : model->Controls()) {
        QWidget* widget = ControlWidget(control.Id());
        if (control.Kind() == ControlKind::Static && widget != nullptr)
            FitLabel(control, *static_cast<QLabel*>(widget));
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            FitButton(control, *button);
    }
}

void CQtDialogView::FitLabel(const CControl& control, QLabel& label) const
{
    const QString text = FromSingleByte(control.text);
    const QFontMetrics metrics = label.fontMetrics();
    const QRect own = TemplateRect(control);
    QRect where = own;
    QString shown = text;
    bool wrap = false;
    if (!FitsOnOneLine(metrics, text, own.size())) {
        where = LabelRoom(control);
        if (!FitsOnOneLine(metrics, text, where.size())) {
            wrap = FitsWrapped(metrics, text, where.size());
            if (!wrap)
                shown = Elided(metrics, text, where.width(), 0);
        }
    }
    label.setWordWrap(wrap);
    label.setGeometry(where);
    label.setText(shown);
    TipWholeText(label, shown, text);
}

void CQtDialogView::FitButton(const CControl& control, QAbstractButton& button)
{
    const QString text = FromSingleByte(control.text);
    // A style that etches disabled texts draws them a pixel wider; the text
    // keeps that pixel free in either state, so enabling never cuts it.
    const bool etches = button.style()->styleHint(QStyle::SH_EtchDisabledText, nullptr, &button) != 0;
    const int room = ButtonTextRoom(button, control.Kind(), text) - (etches ? 1 : 0);
    const QString shown = Elided(button.fontMetrics(), text, room, Qt::TextShowMnemonic);
    button.setText(shown);
    TipWholeText(button, shown, text);
}

// Finds how far a label may spread beyond its template place without covering other controls. Only
// template places count, so hidden controls keep their space too. In a dialog 200 wide, a label at
// 10 may reach 190 at first, and its neighbours then narrow that.
QRect CQtDialogView::LabelRoom(const CControl& label) const
{
    const QRect own = TemplateRect(label);
    // As far right as the template leaves on the left, inside the dialog or
    // the group box around the label.
    int right = model->Layout().width - own.left();
    int top = own.top();
    // QRect's bottom and right are the last pixels inside: top 10 and height 8 give 17. The
    // variable right is instead one past the end, hence the steps of one below.
    int bottom = own.bottom();
    for (const CControl& other : model->Controls()) {
        const QRect rect = TemplateRect(other);
        if (other.Id() == label.Id() || rect.isEmpty())
            continue;
        if (other.Kind() == ControlKind::GroupBox) {
            // The label keeps the same margin on both sides of the box. With a box from 20 to 120
            // and a label at 28, the margin is 8 and the limit 112.
            if (rect.contains(own))
                right = std::min(right, rect.right() + 1 - (own.left() - rect.left()));
            continue;
        }
        // Any vertical overlap counts as the same row: a label on 10 to 17 shares one with a field
        // on 8 to 21.
        const bool sameRow = rect.top() <= own.bottom() && rect.bottom() >= own.top();
        if (!sameRow)
            continue;
        // A field starting at 70 limits the label to 68. Controls that start at or left of the
        // label's left edge set no limit, but still add their height below.
        if (rect.left() > own.left())
            right = std::min(right, rect.left() - kLabelGap);
        top = std::min(top, rect.top());
        bottom = std::max(bottom, rect.bottom());
    }
    // Comes after the loop so that a neighbour overlapping the label cannot make it narrower than
    // its template.
    right = std::max(right, own.right() + 1);
    QRect room(QPoint(own.left(), top), QPoint(right - 1, bottom));
    // Never onto the controls above or below.
    for (const CControl& other : model->Controls()) {
        const QRect rect = TemplateRect(other);
        if (other.Id() == label.Id() || other.Kind() == ControlKind::GroupBox || !rect.intersects(room))
            continue;
        // Only controls wholly above or below the label's own rows trim the room, so it never
        // loses those rows. If the room spans 8 to 21 and a control above ends at 9, the top moves
        // to 10.
        if (rect.bottom() < own.top())
            room.setTop(rect.bottom() + 1);
        else if (rect.top() > own.bottom())
            room.setBottom(rect.top() - 1);
    }
    return room;
}

void CQtDialogView::DialogChanged(const CDialog& dialog)
{
    setVisible(dialog.IsVisible());
    setEnabled(dialog.IsEnabled());
    setWindowTitle(FromSingleByte(dialog.Title()));
}

void CQtDialogView::DialogEnded(const CDialog& /*dialog*/, int result)
{
    // The callback is optional; without one the result is dropped here.
    if (onEnded)
        onEnded(result);
}
