/*
 * Lays out a page with a single static text, left empty at first, which OnInit fills with the
 * upper-case text found under the page's key; commands and refreshes do nothing.
 */
#include "panels/TitleOnlyPage.h"

#include "base/AsciiCase.h"
#include "data/EditorText.h"
#include "platform/Dialog.h"

CDialogTemplate CTitleOnlyPage::Layout(int resourceId, int height, int x, int y)
{
    CDialogTemplate layout;
    layout.resourceId = resourceId;
    layout.x = x;
    layout.y = y;
    layout.width = 182;
    layout.height = height;
    layout.controls.push_back({kTitleId, ControlKind::Static, 4, 4, 174, 18, "", ComboOrder::Unsorted, 0});
    return layout;
}

void CTitleOnlyPage::OnInit(CDialog& dialog)
{
    dialog.SetItemText(kTitleId, AsciiUpper(EditorText(titleKey)));
}
