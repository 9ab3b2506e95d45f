#pragma once

#include "platform/DialogView.h"

#include <QWidget>
#include <functional>
#include <map>

class CDialog;

// Shows a CDialog as a widget with its controls at their fixed places. What
// the user does goes to the model's User* operations; what code changes in
// the model comes back through IDialogView and is mirrored with the widgets'
// signals blocked, so the handler hears only the user.
class CQtDialogView : public QWidget, public IDialogView {
public:
    CQtDialogView(CDialog& dialog, QWidget* parent);
    ~CQtDialogView() override;

    void ControlChanged(const CDialog& dialog, int controlId) override;
    void DialogChanged(const CDialog& dialog) override;
    void DialogEnded(const CDialog& dialog, int result) override;
    // Hides at once and goes at the next turn of the event loop.
    void DialogDestroyed(const CDialog& dialog) override;

    // The widget of a control (for tests and for placing sub-pages).
    QWidget* ControlWidget(int controlId) const;
    CDialog* Model() const { return model; }

    // Called when a modal dialog's model ends.
    std::function<void(int)> onEnded;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControl(int controlId);
    void Mirror(int controlId);

    CDialog* model; // null once the model is gone
    std::map<int, QWidget*> widgets;
};
