#pragma once

class CDialog;

// What a control tells its dialog's handler.
enum class ControlNotification {
    Clicked,         // a button, check box or radio button (after it toggled)
    SelectionChange, // the user chose another combo item
    EditChange,      // the text of an edit or editable combo changed
    ReleasedCapture, // a track bar was let go after a drag or a click, or moved by a key
};

// The logic behind a dialog: a panel or a modal dialog of the editor.
class IDialogHandler {
public:
    virtual ~IDialogHandler() = default;
    // Runs once the controls exist, before the dialog is shown.
    virtual void OnInit(CDialog& dialog) = 0;
    virtual void OnCommand(CDialog& dialog, int controlId, ControlNotification notification) = 0;
};
