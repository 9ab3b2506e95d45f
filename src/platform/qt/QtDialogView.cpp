/*
 * Turns a dialog model into live Qt widgets and keeps the two in step. The constructor builds one
 * widget per control and then registers itself as the model's view. User actions travel from Qt
 * signals, or from the event filter for sliders, to the model's User* calls; model changes return
 * through ControlChanged to Mirror, which copies the state into the widget. The model may go
 * first: its pointer is then cleared, and the paths that can still run test it.
 */
#include "platform/qt/QtDialogView.h"

#include "platform/Dialog.h"
#include "platform/qt/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>

CQtDialogView::CQtDialogView(CDialog& dialog, QWidget* parent) : QWidget(parent), model(&dialog)
{
    const CDialogTemplate& layout = dialog.Layout();
    setFixedSize(layout.width, layout.height);
    // Group boxes first, so the controls they frame stay on top of them.
    for (const CControl& control : dialog.Controls()) {
        if (control.Kind() == ControlKind::GroupBox)
            CreateControl(control.Id());
    }
    for (const CControl& control : dialog.Controls()) {
        if (control.Kind() != ControlKind::GroupBox)
            CreateControl(control.Id());
    }
    // Registered only once the widgets exist, so a change the model reports finds its widget. The
    // call below then applies the visibility, enabled state and title the dialog already has.
    dialog.SetView(this);
    DialogChanged(dialog);
}

CQtDialogView::~CQtDialogView()
{
    // Another view may have been set since, so only this view's own registration is withdrawn.
    if (model != nullptr && model->View() == this)
        model->SetView(nullptr);
}

void CQtDialogView::DialogDestroyed(const CDialog& /*dialog*/)
{
    // Cleared first, because the widgets live on until the event loop carries out deleteLater, and
    // their signals could still fire.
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
    // There is no null check: id must come from the model's own control list, as it does in the
    // constructor.
    const CControl& control = *model->Control(id);
    const QString label = FromSingleByte(control.layout.label);
    QWidget* widget = nullptr;
    switch (control.Kind()) {
    case ControlKind::Static:
        widget = new QLabel(label, this);
        break;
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
        // Qt emits clicked for the user's click but not for setChecked, so a state mirrored from
        // the model does not come back as a click.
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
            // The pattern has to match the whole text: 12 passes both, -5 only the signed one. An
            // empty field passes both and a lone minus the signed one, so the model can receive
            // text that is not a number.
            const QString pattern = control.Kind() == ControlKind::NumberEdit ? "[0-9]*" : "-?[0-9]*";
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
        }
        connect(edit, &QLineEdit::textEdited, this,
                [this, id](const QString& text) { if (model) model->UserType(id, ToSingleByte(text)); });
        widget = edit;
        break;
    }
    case ControlKind::ListCombo:
    case ControlKind::EditCombo: {
        auto* combo = new QComboBox(this);
        if (control.Kind() == ControlKind::EditCombo) {
            combo->setEditable(true);
            // Otherwise Enter would add the typed text to the list, which would then differ from
            // the model's items.
            combo->setInsertPolicy(QComboBox::NoInsert);
            connect(combo->lineEdit(), &QLineEdit::textEdited, this,
                    [this, id](const QString& text) { if (model) model->UserType(id, ToSingleByte(text)); });
        }
        connect(combo, &QComboBox::activated, this, [this, id](int index) { if (model) model->UserSelect(id, index); });
        widget = combo;
        break;
    }
    case ControlKind::TrackBar: {
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->installEventFilter(this);
        widget = slider;
        break;
    }
    }
    widget->setGeometry(control.layout.x, control.layout.y, control.layout.width, control.layout.height);
    widget->setProperty("controlId", id);
    // The entry must be in the map before Mirror runs, since Mirror looks the widget up by id.
    widgets[id] = widget;
    Mirror(id);
}

bool CQtDialogView::eventFilter(QObject* watched, QEvent* event)
{
    // A track bar reports only when the mouse lets go of it, after a drag or
    // a click on its groove.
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
        static_cast<QLabel*>(widget)->setText(text);
        break;
    case ControlKind::GroupBox:
        static_cast<QGroupBox*>(widget)->setTitle(text);
        break;
    case ControlKind::PushButton:
        static_cast<QPushButton*>(widget)->setText(text);
        break;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: {
        auto* button = static_cast<QAbstractButton*>(widget);
        button->setText(text);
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
        // The inner line edit is an object of its own, so blocking the combo box does not silence
        // it. A list combo has none, and QSignalBlocker accepts the null pointer.
        const QSignalBlocker editBlocker(combo->lineEdit());
        // The list is rebuilt only if it differs: with one entry shown and two in the model the
        // counts already disagree and the loop is skipped. An unchanged list is left as it is.
        bool same = combo->count() == static_cast<int>(control->items.size());
        for (int i = 0; same && i < combo->count(); ++i)
            same = combo->itemText(i) == FromSingleByte(control->items[static_cast<std::size_t>(i)].text);
        if (!same) {
            combo->clear();
            for (const CComboItem& item : control->items)
                combo->addItem(FromSingleByte(item.text));
        }
        // This follows the rebuild because clear drops the selection. In an editable combo it also
        // puts the item's text in the line edit, so the model's own text is written afterwards and
        // wins.
        combo->setCurrentIndex(control->selection);
        if (control->Kind() == ControlKind::EditCombo && combo->lineEdit()->text() != text)
            combo->lineEdit()->setText(text);
        break;
    }
    case ControlKind::TrackBar: {
        auto* slider = static_cast<QSlider*>(widget);
        // The range goes first because setValue clamps to it. A new slider runs from 0 to 99, so a
        // position of 150 in a range up to 200 would otherwise end at 99.
        slider->setRange(control->rangeMin, control->rangeMax);
        slider->setValue(control->position);
        break;
    }
    }
}

void CQtDialogView::DialogChanged(const CDialog& dialog)
{
    setVisible(dialog.IsVisible());
    setEnabled(dialog.IsEnabled());
    setWindowTitle(FromSingleByte(dialog.Title()));
}

void CQtDialogView::DialogEnded(const CDialog& /*dialog*/, int result)
{
    if (onEnded)
        onEnded(result);
}
