#pragma once

#include <QComboBox>
#include <functional>

// A combo box that tells choosing an item from browsing to one: a click on an
// item of the open list (or Enter there) chooses it; arrow keys, letters and
// the wheel on the closed list only show an item, which counts as chosen when
// the user is done with the list (Enter, or the focus leaving it). The wheel
// turns the list only while it has the focus; otherwise it goes on to the
// page below. The open list shows kVisibleItems rows and scrolls the rest.
class CQtListCombo : public QComboBox {
public:
    static constexpr int kVisibleItems = 20;

    explicit CQtListCombo(QWidget* parent);

    std::function<void(int index)> onChoose;
    std::function<void(int index)> onBrowse;
    std::function<void()> onFinish;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Activated(int index);
    void Finish();

    bool browsing = false; // a key or the wheel on the closed list is being handled
};
