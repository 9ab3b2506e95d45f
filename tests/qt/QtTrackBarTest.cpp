#include "qt/QtTrackBar.h"

#include <QSignalBlocker>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// Each step is marked up to twenty of them, then every tenth of the range.
TEST(QtTrackBar, MarksItsSteps)
{
    CQtTrackBar slider(nullptr);
    EXPECT_EQ(slider.tickPosition(), QSlider::TicksBelow);
    const struct {
        int minimum;
        int maximum;
        int interval;
    } cases[] = {{0, 10, 1}, {-3, 3, 1}, {0, 20, 1}, {0, 21, 2}, {0, 100, 10}, {0, 0, 1}};
    for (const auto& c : cases) {
        slider.setRange(c.minimum, c.maximum);
        EXPECT_EQ(slider.tickInterval(), c.interval) << c.minimum << ".." << c.maximum;
    }
}

// The value is the slider's tool tip whoever set it, and shows beside the
// handle while the user moves it, before the move is let go.
TEST(QtTrackBar, TellsItsValueAsItMoves)
{
    CQtTrackBar slider(nullptr);
    slider.setRange(0, 10);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    {
        const QSignalBlocker mirrored(slider); // as the view shows what code set
        slider.setValue(3);
    }
    EXPECT_EQ(slider.toolTip(), "3");
    EXPECT_FALSE(QToolTip::isVisible());

    slider.setSliderDown(true);
    slider.setSliderPosition(7);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "7");
    EXPECT_EQ(slider.toolTip(), "7");
    slider.setSliderDown(false);
    QToolTip::hideText();

    slider.setFocus();
    QTest::keyClick(&slider, Qt::Key_Left);
    EXPECT_EQ(QToolTip::text(), "6");
    EXPECT_EQ(slider.toolTip(), "6");
    QToolTip::hideText();
}

} // namespace
