#pragma once

#include <QSlider>

// A horizontal slider that the wheel turns only while it has the focus;
// otherwise the wheel goes on to the page below, so scrolling past a slider
// never edits. It marks its steps and tells its value: in its tool tip, and
// beside the handle while the user moves it.
class CQtTrackBar : public QSlider {
public:
    // More steps than this are marked at every tenth of the range.
    static constexpr int kMostMarkedSteps = 20;

    explicit CQtTrackBar(QWidget* parent);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void sliderChange(SliderChange change) override;

private:
    void ShowMovingValue();
};
