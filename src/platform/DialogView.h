#pragma once

class CDialog;

// What shows a dialog on screen (the Qt view): told whenever code changes a
// control, so it can mirror the model without notifying anyone.
class IDialogView {
public:
    virtual ~IDialogView() = default;
    virtual void ControlChanged(const CDialog& dialog, int controlId) = 0;
    virtual void DialogChanged(const CDialog& dialog) = 0; // shown, hidden, enabled, title
    virtual void DialogEnded(const CDialog& dialog, int result) = 0;
    // The model is going away: the view must not touch it again.
    virtual void DialogDestroyed(const CDialog& dialog) = 0;
};
