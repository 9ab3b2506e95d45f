#pragma once

#include "platform/DialogView.h"

#include <QRect>
#include <QWidget>

class QKeyEvent;
#include <functional>
#include <map>

class CDialog;
class QAbstractButton;
class QLabel;
class QLineEdit;
struct CControl;

// Shows a CDialog as a widget with its controls at their fixed places. What
// the user does goes to the model's User* operations; what code changes in
// the model comes back through IDialogView and is mirrored with the widgets'
// signals blocked, so the handler hears only the user.
//
// The templates place controls in pixels, for a narrower font than most
// desktops' default. The view keeps the application's font, which users chose
// to read: a label that needs more takes the free room of its row, one the
// template makes two lines tall wraps, and a text that still does not fit is
// cut short with an ellipsis and shown whole in its tool tip.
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
    void changeEvent(QEvent* event) override;

private:
    // Runs the window's enabled command bound to the key, if any.
    void TriggerWindowCommand(const QKeyEvent& key);
    void CreateControl(int controlId);
    void ConnectEdit(QLineEdit* edit, int controlId);
    void Mirror(int controlId);
    // Shows the texts of every label and button as they fit now.
    void FitTexts();
    void FitLabel(const CControl& control, QLabel& label) const;
    static void FitButton(const CControl& control, QAbstractButton& button);
    // The most a label may take: its own place, widened to the next control
    // on its right and heightened to the band of the controls beside it.
    QRect LabelRoom(const CControl& label) const;

    CDialog* model; // null once the model is gone
    std::map<int, QWidget*> widgets;
};
