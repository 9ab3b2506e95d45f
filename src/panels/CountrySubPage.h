#pragma once

#include "platform/DialogHandler.h"

// A page shown below the country selector (overview, units, domestic
// policy, relations, technology and traits). It edits the selected country
// and shows a country when the selector chooses one or the page is shown.
class ICountrySubPage : public IDialogHandler {
public:
    // Shows the country's values; nothing for country 0.
    virtual void Refresh(CDialog& dialog, int countryId) = 0;
};
