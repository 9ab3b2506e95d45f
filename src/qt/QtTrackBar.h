#pragma once

#include <QSlider>

// A horizontal slider that the wheel turns only while it has the focus;
// otherwise the wheel goes on to the page below, so scrolling past a slider
// never edits.
class CQtTrackBar : public QSlider {
public:
    explicit CQtTrackBar(QWidget* parent);

protected:
    void wheelEvent(QWheelEvent* event) override;
};
