#pragma once

#include "platform/DialogHandler.h"

// Told when the handlers are done with one input of the user to a dialog: the
// one place where every edit made on a page or in a modal dialog ends. Input
// that reaches a dialog while another input is still being handled (a modal
// dialog run from a button, and its OK) ends with the outer input.
class ICommandObserver {
public:
    virtual ~ICommandObserver() = default;
    // The dialog's resource id, the control and what it told its handler.
    virtual void CommandHandled(int resourceId, int controlId, ControlNotification notification) = 0;
};

// Installs the observer (null for none). The caller keeps it alive while it
// is installed.
void SetCommandObserver(ICommandObserver* observer);

// Brackets the handling of one input: the outermost tells the observer when
// it ends.
class CCommandHandling {
public:
    CCommandHandling(int resourceId, int controlId, ControlNotification notification);
    ~CCommandHandling();
    CCommandHandling(const CCommandHandling&) = delete;
    CCommandHandling& operator=(const CCommandHandling&) = delete;

private:
    int resourceId;
    int controlId;
    ControlNotification notification;
};
