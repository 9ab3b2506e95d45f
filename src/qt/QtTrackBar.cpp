#include "qt/QtTrackBar.h"

#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

CQtTrackBar::CQtTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setTickPosition(QSlider::TicksBelow);
    // Every move the user makes (drag, key, wheel, a click on the groove);
    // code's changes show in the tool tip alone.
    connect(this, &QAbstractSlider::actionTriggered, this, [this] { ShowMovingValue(); });
}

void CQtTrackBar::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QSlider::wheelEvent(event);
}

void CQtTrackBar::sliderChange(SliderChange change)
{
    QSlider::sliderChange(change);
    if (change == SliderRangeChange) {
        const int steps = maximum() - minimum();
        setTickInterval(steps <= kMostMarkedSteps ? 1 : std::max(1, steps / 10));
    }
    setToolTip(QString::number(value()));
}

// At the handle (the tip falls just below it, over the tick marks). While a
// drag goes on the value is the handle's position, not yet the slider's.
void CQtTrackBar::ShowMovingValue()
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const QString text = QString::number(sliderPosition());
    setToolTip(text);
    QToolTip::showText(mapToGlobal(handle.topLeft()), text, this, rect());
}
