#pragma once

#include "platform/DialogHandler.h"
#include "platform/DialogTemplate.h"

// Help > About: the product line with its version, and the credits.
class CAboutDialog : public IDialogHandler {
public:
    enum ControlId : int {
        ID_CANCEL = 2,
        ID_OK = 1044,
        ID_PRODUCT = 1195,
        ID_DESIGNED_BY = 1196,
        ID_FIRST_CREDIT = 1197,
    };
    static constexpr int kResourceId = 114;

    static CDialogTemplate Layout();

    void OnInit(CDialog& dialog) override;
    void OnCommand(CDialog& dialog, int controlId, ControlNotification notification) override;
};
