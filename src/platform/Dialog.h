#pragma once

#include "platform/DialogHandler.h"
#include "platform/DialogTemplate.h"

#include <cstdint>
#include <functional>
#include <memory>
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
    // What the user has typed or browsed to and not yet committed: the text
    // (or the combo's choice) the handler has not been told of.
    bool pendingEdit = false;
    std::string committedText; // the text as code last set it or the user committed it
    int chosen = -1;           // the combo item code last selected or the user chose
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

    // What the user does. Input to a missing, hidden or disabled control (or
    // to a disabled dialog) is ignored. Edits and lists act once, when the
    // user is done with them: typing and browsing a closed list change only
    // the control; finishing (Enter, Tab, the focus leaving) or any input to
    // another control of the same window commits them, and only then is the
    // handler told. A commit that changes nothing tells nobody: the text
    // committed last typed again, the chosen item chosen again, and a number
    // edit left without a whole number (empty, a lone "-"), which shows its
    // committed text again.
    //
    // Chooses an item, as a click on it in the open list does: committed at once.
    void UserSelect(int id, int index);
    // Shows an item without choosing it, as arrow keys, letters or the wheel
    // on a closed list do.
    void UserBrowse(int id, int index);
    // The text of an edit (or an edit combo's field) as the user leaves it
    // after a keystroke; nothing is committed.
    void UserEdit(int id, const std::string& text);
    // Enter, Tab or the focus leaving the control: commits what is pending.
    void UserFinishEditing(int id);
    // Types the whole text and finishes editing.
    void UserType(int id, const std::string& text);
    void UserClick(int id);
    void UserReleaseTrack(int id, int position);

    // Commits whatever the user left pending in this dialog's window: the
    // outermost dialog holding it and every dialog below that. For what acts
    // on the scenario from outside the dialogs (a menu command, a map
    // click): the edit under way counts first.
    void CommitPendingInput();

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
    // Commits the control's pending input; answers whether the handler was told.
    bool Commit(int id);
    // Commits the pending input of every control of the window but one;
    // answers false when that took this dialog away.
    bool CommitOthers(int exceptId);
    // Commits the first pending control found below this dialog; answers
    // whether there was one.
    bool CommitFirstPending(const CDialog* exceptDialog, int exceptId);
    CDialog& Outermost();
    // The user's browsing or choice of a combo item, shown but not yet
    // committed; false when the input is ignored or took the dialog away.
    bool UserShowItem(int id, int index);
    // Shows an item as selected (an edit combo's field takes its text)
    // without committing it.
    static void ShowSelection(CControl& control, int index);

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
    // Expires with the dialog: a commit's handler may take dialogs away.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
