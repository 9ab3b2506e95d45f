#pragma once

#include <string>
#include <vector>

// The kinds of control a dialog holds, as the panels use them.
enum class ControlKind {
    Static,     // a label
    GroupBox,   // a frame with a caption
    PushButton,
    CheckBox,   // toggles itself when clicked
    RadioButton,// checks itself and clears the others of its group when clicked
    Edit,       // free text
    NumberEdit, // the user may type digits only (code may set any text)
    SignedEdit, // digits and '-'
    ListCombo,  // a drop-down list to choose from
    EditCombo,  // a drop-down list with an edit field of its own
    TrackBar,   // a slider
};

// How a combo box orders the items added to it.
enum class ComboOrder { Unsorted, Sorted };

// One control of a dialog's layout: its id (unique in the dialog), kind,
// place in pixels within the dialog, and label text.
struct CControlTemplate {
    int id = 0;
    ControlKind kind = ControlKind::Static;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::string label;
    ComboOrder order = ComboOrder::Unsorted;
    int radioGroup = 0; // radio buttons with the same group number exclude each other
};

// A dialog's layout: declared once per dialog as a table of controls.
struct CDialogTemplate {
    int resourceId = 0;
    std::string title;
    int width = 0;
    int height = 0;
    std::vector<CControlTemplate> controls;

    void Add(int id, ControlKind kind, int left, int top, int controlWidth, int controlHeight,
             const char* label = "", ComboOrder order = ComboOrder::Unsorted, int radioGroup = 0)
    {
        controls.push_back({id, kind, left, top, controlWidth, controlHeight, label, order, radioGroup});
    }

    // The dialog's place within its parent dialog (a sub-page below the
    // controls of the page holding it).
    int x = 0;
    int y = 0;
};
