#pragma once

#include "platform/DialogHandler.h"
#include "platform/DialogTemplate.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class IDialogView;

struct CComboItem {
    std::string text;
    std::intptr_t data = 0; // an id, or an object's address
};

// One control's state.
struct CControl {
    CControlTemplate layout;
    std::string text;
    bool modified = false; // the user changed the text since code last set it
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    std::vector<CComboItem> items;
    int selection = -1;
    int rangeMin = 0;
    int rangeMax = 100;
    int position = 0;

    int Id() const { return layout.id; }
    ControlKind Kind() const { return layout.kind; }
    bool IsCombo() const { return Kind() == ControlKind::ListCombo || Kind() == ControlKind::EditCombo; }
};

// A dialog of numbered controls: a side-panel page or a modal dialog. This is
// the whole behaviour of the controls; a view (Qt on screen, nothing in the
// tests) only mirrors it. Code changes controls without notifying the
// handler; the User* operations act as the user would and notify it.
class CDialog {
public:
    static constexpr int kNoSelection = -1;

    CDialog(const CDialogTemplate& layout, IDialogHandler* handler, CDialog* parent = nullptr);
    ~CDialog();
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    const CDialogTemplate& Layout() const { return layout; }
    int ResourceId() const { return layout.resourceId; }
    CDialog* Parent() const { return parent; }
    const std::vector<CDialog*>& Children() const { return children; }
    IDialogHandler* Handler() const { return handler; }

    // Runs the handler's OnInit (once, right after creation).
    void Initialise();

    void SetView(IDialogView* newView) { view = newView; }
    IDialogView* View() const { return view; }

    // The dialog itself.
    void Show(bool show);
    bool IsVisible() const { return visible; }
    void Enable(bool enable);
    bool IsEnabled() const { return enabled; }
    void SetTitle(const std::string& text);
    const std::string& Title() const { return title; }
    // Ends a modal dialog with its result.
    void End(int result);
    bool HasEnded() const { return ended; }
    int Result() const { return result; }

    bool HasControl(int id) const { return Find(id) != nullptr; }
    const CControl* Control(int id) const { return Find(id); }
    const std::vector<CControl>& Controls() const { return controls; }

    // Texts and numbers. Setting a text clears the edit's modified flag.
    void SetItemText(int id, const std::string& text);
    // The text: of a list combo the selected item's, of the rest their own.
    std::string GetItemText(int id) const;
    void SetItemInt(int id, int value, bool isSigned = true);
    // The text as a whole signed number; 0 with ok false when it is not one
    // (empty, a lone "-", other characters, out of range).
    int GetItemInt(int id, bool* ok = nullptr) const;
    bool IsItemModified(int id) const;

    void CheckItem(int id, bool checked);
    bool IsItemChecked(int id) const;
    void EnableItem(int id, bool enable);
    bool IsItemEnabled(int id) const;
    void ShowItem(int id, bool show);

    // Combo boxes. AddString answers where the item landed: the end of an
    // unsorted combo, the place by text (ASCII case folded) in a sorted one.
    void ComboReset(int id);
    int ComboAddString(int id, const std::string& text);
    bool ComboSetItemData(int id, int index, std::intptr_t data);
    // -1 for an index that is not an item.
    std::intptr_t ComboGetItemData(int id, int index) const;
    // -1 or an index past the end clears the selection and answers -1.
    int ComboSetSelection(int id, int index);
    int ComboGetSelection(int id) const;
    // Selects the first item whose text begins with text (case folded) and
    // answers it; -1 and no change when there is none.
    int ComboSelectString(int id, const std::string& text);
    int ComboFindExact(int id, const std::string& text) const;
    // The first item carrying the data; -1 when none does.
    int ComboFindData(int id, std::intptr_t data) const;
    // Answers the number of items left, or -1 for a bad index.
    int ComboDeleteItem(int id, int index);
    int ComboCount(int id) const;
    std::string ComboItemText(int id, int index) const;
    // The data of the selected item, or -1 when none is selected.
    std::intptr_t ComboSelectedData(int id) const;

    // Track bars.
    void TrackSetRange(int id, int minimum, int maximum);
    void TrackSetPosition(int id, int position);
    int TrackPosition(int id) const;

    // What the user does; each notifies the handler as the real control
    // would. Input to a missing, hidden or disabled control (or to a disabled
    // dialog) is ignored.
    void UserSelect(int id, int index);
    void UserType(int id, const std::string& text);
    void UserClick(int id);
    void UserReleaseTrack(int id, int position);

    // Every control of this dialog and of its child dialogs, and the child
    // dialogs themselves (control null), hidden ones too.
    void ForEachDescendant(const std::function<void(CDialog& owner, CControl* control)>& visit);
    // Enables every control of this dialog and its children (and the
    // children themselves).
    void EnableAllDescendants();

private:
    CControl* Find(int id);
    const CControl* Find(int id) const;
    CControl* FindForUser(int id);
    void Changed(int id);
    void Notify(int id, ControlNotification notification);
    bool AcceptsUserInput() const;

    CDialogTemplate layout;
    IDialogHandler* handler;
    CDialog* parent;
    std::vector<CDialog*> children;
    IDialogView* view = nullptr;
    std::vector<CControl> controls;
    std::string title;
    bool visible = false;
    bool enabled = true;
    bool ended = false;
    int result = 0;
};
