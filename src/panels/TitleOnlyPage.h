#pragma once

#include "panels/CountrySubPage.h"
#include "platform/DialogTemplate.h"

// A page the program does not fill yet: it shows its title only.
class CTitleOnlyPage : public ICountrySubPage {
public:
    explicit CTitleOnlyPage(const char* key) : titleKey(key) {}

    static CDialogTemplate Layout(int resourceId, int height, int x = 0, int y = 0);

    void OnInit(CDialog& dialog) override;
    void OnCommand(CDialog&, int, ControlNotification) override {}
    void Refresh(CDialog&, int) override {}

private:
    static constexpr int kTitleId = 1000;
    const char* titleKey;
};
