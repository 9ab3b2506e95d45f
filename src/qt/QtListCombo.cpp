#include "qt/QtListCombo.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWheelEvent>

CQtListCombo::CQtListCombo(QWidget* parent) : QComboBox(parent)
{
    // Clicks and Tab give the focus, the wheel does not.
    setFocusPolicy(Qt::StrongFocus);
    // Styles that open a list without an edit field over the whole screen
    // height (Fusion among them) keep to the visible items only under this
    // sheet.
    setMaxVisibleItems(kVisibleItems);
    setStyleSheet("combobox-popup: 0;");
    connect(this, &QComboBox::activated, this, [this](int index) { Activated(index); });
}

void CQtListCombo::Activated(int index)
{
    const auto& tell = browsing ? onBrowse : onChoose;
    if (tell)
        tell(index);
}

void CQtListCombo::Finish()
{
    if (onFinish)
        onFinish();
}

void CQtListCombo::keyPressEvent(QKeyEvent* event)
{
    // Keys reach the combo itself only while its list is closed.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Finish();
    browsing = true;
    QComboBox::keyPressEvent(event);
    browsing = false;
}

void CQtListCombo::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    browsing = true;
    QComboBox::wheelEvent(event);
    browsing = false;
}

void CQtListCombo::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // Opening the list moves the focus into it; the user is not done yet.
    if (event->reason() != Qt::PopupFocusReason)
        Finish();
}
