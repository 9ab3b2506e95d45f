#pragma once

#include "panels/PanelSelection.h"
#include "script/Identifier.h"

// What the side panel shows the user: the tab, the shared selection, the
// country tab's page and the kind of treaty the diplomacy tab lists. An undo or redo rebuilds the pages and brings this
// back, as far as the restored scenario still has it.
struct CPanelView {
    int tab = 0;
    CPanelSelection selection;
    int countrySubPage = 0;
    int treatyKind = 0; // none shown yet
    // The items the pages show: the treaty or war, the centre of trade (its
    // province), the units page's army and fleet, the relations page's other
    // country. Null or 0 for none.
    CIdentifier treaty;
    int centre = 0;
    CIdentifier army;
    CIdentifier fleet;
    int relationsOther = 0;
};
