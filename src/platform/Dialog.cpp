/*
 * Keeps the state of a dialog's controls and plays the user's input against it. Calls made by
 * code, such as SetItemText or ComboSetSelection, change the state and tell the view but not the
 * handler. A click, a choice or typing first commits what is pending elsewhere in the dialog tree;
 * typed text and browsed items then wait until Commit passes them to the handler through Notify. A
 * handler may destroy the dialog, so code that goes on after a notification tests the alive token
 * first. Parents and children point at each other without owning, and the destructor unlinks them.
 */
#include "platform/Dialog.h"

#include "base/AsciiCase.h"
#include "platform/CommandObserver.h"
#include "platform/DialogView.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

// The size test comes first, so a prefix longer than the text never matches; "ab" matches "Abbey".
bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    return prefix.size() <= text.size() && AsciiCompareNoCaseN(text.c_str(), prefix.c_str(), prefix.size()) == 0;
}

// What the user may type into an edit of this kind.
std::string FilterTyped(ControlKind kind, const std::string& typed)
{
    if (kind != ControlKind::NumberEdit && kind != ControlKind::SignedEdit)
        return typed;
    std::string kept;
    // "1a2" typed into a number edit leaves "12". A signed edit keeps a minus wherever it stands,
    // so "1-2" gets through here and is turned down by IsWholeNumberText at the commit.
    for (char c : typed) {
        if ((c >= '0' && c <= '9') || (c == '-' && kind == ControlKind::SignedEdit))
            kept += c;
    }
    return kept;
}

// What a number edit may commit: a whole number as its kind is typed.
bool IsWholeNumberText(ControlKind kind, const std::string& text)
{
    // The index of the first digit: 1 after the leading minus of a signed edit, otherwise 0. Empty
    // text and a lone "-" both fail the size test that follows.
    std::size_t digits = kind == ControlKind::SignedEdit && !text.empty() && text[0] == '-' ? 1 : 0;
    if (digits >= text.size())
        return false;
    for (std::size_t i = digits; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    return true;
}

bool IsNumberEdit(ControlKind kind)
{
    return kind == ControlKind::NumberEdit || kind == ControlKind::SignedEdit;
}

// Two things can wait for a commit: typed text, and a combo item the user has browsed to. The
// selection is the item shown, chosen the one last committed or set by code; while they differ,
// the handler has not heard of the choice.
bool HasPendingInput(const CControl& control)
{
    return control.pendingEdit || (control.IsCombo() && control.selection != control.chosen);
}

} // namespace

CDialog::CDialog(const CDialogTemplate& dialogLayout, IDialogHandler* dialogHandler, CDialog* parentDialog)
    : layout(dialogLayout), handler(dialogHandler), parent(parentDialog), title(dialogLayout.title)
{
    controls.reserve(layout.controls.size());
    for (const CControlTemplate& control : layout.controls) {
        CControl state;
        state.layout = control;
        // The label of an edit or a combo does not become its text. These start empty, while the
        // other kinds show their label.
        if (control.kind != ControlKind::Edit && control.kind != ControlKind::NumberEdit &&
            control.kind != ControlKind::SignedEdit && !state.IsCombo())
            state.text = control.label;
        controls.push_back(state);
    }
    if (parent != nullptr)
        parent->children.push_back(this);
}

CDialog::~CDialog()
{
    // The view hears of it first, while the controls and the links to other dialogs are still
    // whole.
    if (view != nullptr)
        view->DialogDestroyed(*this);
    // Children are cut loose, not deleted. Each becomes the outermost dialog of its own tree, and
    // no longer follows a pointer to this one.
    for (CDialog* child : children)
        child->parent = nullptr;
    if (parent != nullptr) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

void CDialog::Initialise()
{
    if (handler != nullptr)
        handler->OnInit(*this);
}

// Gives the first control with the id, or null. The calls built on it do nothing, or return a
// fallback value, for an id the dialog does not have.
CControl* CDialog::Find(int id)
{
    for (CControl& control : controls) {
        if (control.Id() == id)
            return &control;
    }
    return nullptr;
}

const CControl* CDialog::Find(int id) const
{
    return const_cast<CDialog*>(this)->Find(id);
}

void CDialog::Changed(int id)
{
    if (view != nullptr)
        view->ControlChanged(*this, id);
}

void CDialog::Notify(int id, ControlNotification notification)
{
    // Without a handler the observer is not told either, as no one has acted on the input.
    if (handler == nullptr)
        return;
    // The handler may destroy this dialog; the observer is told by ids.
    const CCommandHandling handling(layout.resourceId, id, notification);
    handler->OnCommand(*this, id, notification);
}

void CDialog::Show(bool show)
{
    visible = show;
    if (view != nullptr)
        view->DialogChanged(*this);
}

// Disabling a dialog also stops the user's input to the dialogs below it, through
// AcceptsUserInput, while their own flags stay as they are.
void CDialog::Enable(bool enable)
{
    enabled = enable;
    if (view != nullptr)
        view->DialogChanged(*this);
}

void CDialog::SetTitle(const std::string& text)
{
    title = text;
    if (view != nullptr)
        view->DialogChanged(*this);
}

void CDialog::End(int endResult)
{
    // Both values are set before the view is told, so it finds the dialog already marked as ended.
    ended = true;
    result = endResult;
    if (view != nullptr)
        view->DialogEnded(*this, endResult);
}

void CDialog::SetItemText(int id, const std::string& text)
{
    if (CControl* control = Find(id)) {
        control->text = text;
        // Text set by code counts as committed. Whatever the user had typed but not committed is
        // dropped, IsItemModified turns false and no EditChange follows.
        control->committedText = text;
        control->modified = false;
        control->pendingEdit = false;
        Changed(id);
    }
}

std::string CDialog::GetItemText(int id) const
{
    const CControl* control = Find(id);
    if (control == nullptr)
        return {};
    // A list combo answers with its selected item, even one only browsed to. An edit combo answers
    // with the text in its field.
    if (control->Kind() == ControlKind::ListCombo)
        return control->selection >= 0 ? control->items[static_cast<std::size_t>(control->selection)].text
                                        : std::string();
    return control->text;
}

void CDialog::SetItemInt(int id, int value, bool isSigned)
{
    // Unsigned output turns -1 into 4294967295 where int has 32 bits.
    SetItemText(id, isSigned ? std::to_string(value) : std::to_string(static_cast<unsigned>(value)));
}

// Takes leading spaces, an optional minus and then digits up to the end: "  -5" is -5, but "5 "
// and a lone "-" fail. Failure returns 0, so a caller that must tell it from a real zero has to
// pass ok.
int CDialog::GetItemInt(int id, bool* ok) const
{
    const std::string text = GetItemText(id);
    std::size_t start = text.find_first_not_of(' ');
    bool valid = start != std::string::npos;
    long long value = 0;
    if (valid) {
        const bool negative = text[start] == '-';
        std::size_t digits = start + (negative ? 1 : 0);
        valid = digits < text.size();
        for (std::size_t i = digits; valid && i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9') {
                valid = false;
                break;
            }
            value = value * 10 + (text[i] - '0');
            // One more than INT_MAX is let through because the sign is applied later:
            // "-2147483648" is valid, and the same digits without the minus fail the range test
            // below. Anything larger ends the loop, long before value could overflow.
            if (value > static_cast<long long>(INT_MAX) + 1)
                valid = false;
        }
        if (negative)
            value = -value;
        if (value > INT_MAX || value < INT_MIN)
            valid = false;
    }
    if (ok != nullptr)
        *ok = valid;
    return valid ? static_cast<int>(value) : 0;
}

bool CDialog::IsItemModified(int id) const
{
    const CControl* control = Find(id);
    return control != nullptr && control->modified;
}

void CDialog::CheckItem(int id, bool checked)
{
    if (CControl* control = Find(id)) {
        control->checked = checked;
        Changed(id);
    }
}

bool CDialog::IsItemChecked(int id) const
{
    const CControl* control = Find(id);
    return control != nullptr && control->checked;
}

void CDialog::EnableItem(int id, bool enable)
{
    if (CControl* control = Find(id)) {
        control->enabled = enable;
        Changed(id);
    }
}

bool CDialog::IsItemEnabled(int id) const
{
    const CControl* control = Find(id);
    return control != nullptr && control->enabled;
}

void CDialog::ShowItem(int id, bool show)
{
    if (CControl* control = Find(id)) {
        control->visible = show;
        Changed(id);
    }
}

void CDialog::ComboReset(int id)
{
    if (CControl* control = Find(id)) {
        control->items.clear();
        control->selection = kNoSelection;
        control->chosen = kNoSelection;
        // An edit combo keeps the text in its field when its items go. A caller that wants the
        // field empty has to clear it separately.
        if (control->Kind() == ControlKind::ListCombo)
            control->text.clear();
        Changed(id);
    }
}

int CDialog::ComboAddString(int id, const std::string& text)
{
    CControl* control = Find(id);
    if (control == nullptr)
        return -1;
    std::size_t index = control->items.size();
    if (control->layout.order == ComboOrder::Sorted) {
        // The new item goes behind those with an equal name, so equal names keep the order in
        // which they were added: "B" added to A, B, C lands at index 2.
        const auto place = std::upper_bound(control->items.begin(), control->items.end(), text,
                                            [](const std::string& value, const CComboItem& item) {
                                                return AsciiCompareNoCase(value.c_str(), item.text.c_str()) < 0;
                                            });
        index = static_cast<std::size_t>(place - control->items.begin());
    }
    control->items.insert(control->items.begin() + static_cast<std::ptrdiff_t>(index), CComboItem{text, 0});
    // Both indexes follow their item when it moves down: in A, C with C selected at 1, inserting B
    // at 1 makes the selection 2. Shifting only one of the two would look like a choice still to
    // be committed.
    if (control->selection >= static_cast<int>(index))
        ++control->selection;
    if (control->chosen >= static_cast<int>(index))
        ++control->chosen;
    Changed(id);
    return static_cast<int>(index);
}

bool CDialog::ComboSetItemData(int id, int index, std::intptr_t data)
{
    CControl* control = Find(id);
    if (control == nullptr || index < 0 || index >= static_cast<int>(control->items.size()))
        return false;
    control->items[static_cast<std::size_t>(index)].data = data;
    return true;
}

std::intptr_t CDialog::ComboGetItemData(int id, int index) const
{
    const CControl* control = Find(id);
    // The -1 for a missing control or item cannot be told from an item whose data is -1.
    if (control == nullptr || index < 0 || index >= static_cast<int>(control->items.size()))
        return -1;
    return control->items[static_cast<std::size_t>(index)].data;
}

int CDialog::ComboSetSelection(int id, int index)
{
    CControl* control = Find(id);
    if (control == nullptr)
        return -1;
    const bool valid = index >= 0 && index < static_cast<int>(control->items.size());
    ShowSelection(*control, valid ? index : kNoSelection);
    // Bringing chosen into line leaves nothing to commit, so a selection made by code does not
    // reach the handler. An index outside the list clears the selection and returns -1.
    control->chosen = control->selection;
    Changed(id);
    return valid ? index : -1;
}

int CDialog::ComboGetSelection(int id) const
{
    const CControl* control = Find(id);
    return control != nullptr ? control->selection : kNoSelection;
}

int CDialog::ComboSelectString(int id, const std::string& text)
{
    const CControl* control = Find(id);
    if (control == nullptr)
        return -1;
    for (std::size_t i = 0; i < control->items.size(); ++i) {
        // The beginning of an item is enough here, and the first match in list order wins.
        // ComboFindExact wants the whole text and leaves the selection as it is.
        if (StartsWithNoCase(control->items[i].text, text))
            return ComboSetSelection(id, static_cast<int>(i));
    }
    return -1;
}

int CDialog::ComboFindData(int id, std::intptr_t data) const
{
    const CControl* control = Find(id);
    if (control == nullptr)
        return -1;
    for (std::size_t i = 0; i < control->items.size(); ++i) {
        if (control->items[i].data == data)
            return static_cast<int>(i);
    }
    return -1;
}

int CDialog::ComboFindExact(int id, const std::string& text) const
{
    const CControl* control = Find(id);
    if (control == nullptr)
        return -1;
    for (std::size_t i = 0; i < control->items.size(); ++i) {
        if (AsciiEqualNoCase(control->items[i].text.c_str(), text.c_str()))
            return static_cast<int>(i);
    }
    return -1;
}

int CDialog::ComboDeleteItem(int id, int index)
{
    CControl* control = Find(id);
    if (control == nullptr || index < 0 || index >= static_cast<int>(control->items.size()))
        return -1;
    control->items.erase(control->items.begin() + index);
    // With item 2 deleted, an index of 2 becomes no selection and an index of 3 becomes 2, so each
    // index still names the same item.
    for (int* place : {&control->selection, &control->chosen}) {
        if (*place == index)
            *place = kNoSelection;
        else if (*place > index)
            --*place;
    }
    Changed(id);
    return static_cast<int>(control->items.size());
}

int CDialog::ComboCount(int id) const
{
    const CControl* control = Find(id);
    return control != nullptr ? static_cast<int>(control->items.size()) : -1;
}

std::string CDialog::ComboItemText(int id, int index) const
{
    const CControl* control = Find(id);
    if (control == nullptr || index < 0 || index >= static_cast<int>(control->items.size()))
        return {};
    return control->items[static_cast<std::size_t>(index)].text;
}

std::intptr_t CDialog::ComboSelectedData(int id) const
{
    return ComboGetItemData(id, ComboGetSelection(id));
}

void CDialog::TrackSetRange(int id, int minimum, int maximum)
{
    if (CControl* control = Find(id)) {
        control->rangeMin = minimum;
        // A maximum below the minimum is raised to it: 5 and 3 give the range 5 to 5. std::clamp
        // needs its bounds in order, here and in TrackSetPosition.
        control->rangeMax = std::max(minimum, maximum);
        control->position = std::clamp(control->position, control->rangeMin, control->rangeMax);
        Changed(id);
    }
}

void CDialog::TrackSetPosition(int id, int position)
{
    if (CControl* control = Find(id)) {
        control->position = std::clamp(position, control->rangeMin, control->rangeMax);
        Changed(id);
    }
}

int CDialog::TrackPosition(int id) const
{
    const CControl* control = Find(id);
    return control != nullptr ? control->position : 0;
}

bool CDialog::AcceptsUserInput() const
{
    // One disabled dialog on the way up is enough to refuse the input.
    for (const CDialog* dialog = this; dialog != nullptr; dialog = dialog->parent) {
        if (!dialog->enabled)
            return false;
    }
    return true;
}

// The gate for the user's input: a disabled or hidden control counts as absent. Code goes through
// Find instead and may change such controls.
CControl* CDialog::FindForUser(int id)
{
    CControl* control = Find(id);
    if (control == nullptr || !control->enabled || !control->visible || !AcceptsUserInput())
        return nullptr;
    return control;
}

void CDialog::UserSelect(int id, int index)
{
    // Commit notifies only if the item shown differs from the chosen one, so picking the chosen
    // item again tells the handler nothing.
    if (UserShowItem(id, index))
        Commit(id);
}

void CDialog::UserBrowse(int id, int index)
{
    // The item stays uncommitted. The handler hears of it when the user picks it, leaves the combo
    // or turns to another control.
    UserShowItem(id, index);
}

bool CDialog::UserShowItem(int id, int index)
{
    CControl* control = FindForUser(id);
    if (control == nullptr || !control->IsCombo() || index < 0 || index >= static_cast<int>(control->items.size()))
        return false;
    // Earlier input is committed first, so handlers hear of things in the order the user did them.
    // False means that a handler has destroyed this dialog, and no member may be touched any more.
    if (!CommitOthers(id))
        return false;
    ShowSelection(*control, index);
    Changed(id);
    return true;
}

void CDialog::UserEdit(int id, const std::string& text)
{
    CControl* control = FindForUser(id);
    if (control == nullptr)
        return;
    const ControlKind kind = control->Kind();
    if (kind != ControlKind::Edit && !IsNumberEdit(kind) && kind != ControlKind::EditCombo)
        return;
    if (!CommitOthers(id))
        return;
    // The text is only stored; the handler is told once at the commit and not for each key.
    control->text = FilterTyped(kind, text);
    control->modified = true;
    control->pendingEdit = true;
    Changed(id);
}

// The focus may leave a control that code has just disabled or hidden: what
// the user typed there still counts.
void CDialog::UserFinishEditing(int id)
{
    Commit(id);
}

void CDialog::UserType(int id, const std::string& text)
{
    // UserEdit may commit another control, whose handler may destroy this dialog. The weak pointer
    // is a local copy, so it can be tested even then.
    const std::weak_ptr<bool> self = alive;
    UserEdit(id, text);
    if (!self.expired())
        UserFinishEditing(id);
}

void CDialog::CommitPendingInput()
{
    CDialog& outermost = Outermost();
    const std::weak_ptr<bool> outermostAlive = outermost.alive;
    // Each turn commits one input and searches again from the top, since a handler may have
    // changed the tree. The loop ends when nothing is pending or the outermost dialog is gone.
    while (!outermostAlive.expired() && outermost.CommitFirstPending(nullptr, 0)) {
    }
}

// Returns true when the input was passed on to Notify, and false when nothing was pending, the
// text was unchanged or a number was refused.
bool CDialog::Commit(int id)
{
    CControl* control = Find(id);
    if (control == nullptr)
        return false;
    // The pending state goes before the handler hears of it: a box it shows
    // takes the focus, and leaving the control commits again.
    if (control->IsCombo() && control->selection != control->chosen) {
        // The choice settles any typed text along with it, so one SelectionChange goes out and no
        // EditChange after it.
        control->chosen = control->selection;
        control->pendingEdit = false;
        control->committedText = control->text;
        Notify(id, ControlNotification::SelectionChange);
        return true;
    }
    if (!control->pendingEdit)
        return false;
    control->pendingEdit = false;
    // Refused text goes back to the last committed one: a lone "-" typed over "25" turns into "25"
    // again, and the handler hears nothing.
    if (IsNumberEdit(control->Kind()) && !IsWholeNumberText(control->Kind(), control->text)) {
        control->text = control->committedText;
        control->modified = false;
        Changed(id);
        return false;
    }
    // Typing "30" and then "25" again over a committed "25" is no change.
    if (control->text == control->committedText)
        return false;
    control->committedText = control->text;
    Notify(id, ControlNotification::EditChange);
    return true;
}

// Commits everything pending in the whole tree except the control the user is working in. Both
// this dialog and the outermost one are watched, as a handler may destroy either.
bool CDialog::CommitOthers(int exceptId)
{
    const std::weak_ptr<bool> self = alive;
    CDialog& outermost = Outermost();
    const std::weak_ptr<bool> outermostAlive = outermost.alive;
    while (!self.expired() && !outermostAlive.expired() && outermost.CommitFirstPending(this, exceptId)) {
    }
    return !self.expired();
}

bool CDialog::CommitFirstPending(const CDialog* exceptDialog, int exceptId)
{
    for (const CControl& control : controls) {
        // The exception needs the dialog as well as the id, because different dialogs may use the
        // same control ids.
        if (HasPendingInput(control) && !(this == exceptDialog && control.Id() == exceptId)) {
            // After a commit the loop must not go on, since this dialog may be gone. True means
            // that something was pending, not that it was accepted: Commit clears the pending
            // state of a refused number too, so the callers' loops do not meet it again.
            Commit(control.Id());
            return true;
        }
    }
    // A copy: a commit may take dialogs away; the search then starts again.
    const std::vector<CDialog*> current = children;
    for (CDialog* child : current) {
        if (child->CommitFirstPending(exceptDialog, exceptId))
            return true;
    }
    return false;
}

CDialog& CDialog::Outermost()
{
    CDialog* dialog = this;
    while (dialog->parent != nullptr)
        dialog = dialog->parent;
    return *dialog;
}

void CDialog::ShowSelection(CControl& control, int index)
{
    control.selection = index;
    // An edit combo copies the item into its field and drops what was typed there. Without a
    // selection the field keeps its text. A list combo needs no copy, as GetItemText reads the
    // item.
    if (control.Kind() == ControlKind::EditCombo && index != kNoSelection) {
        control.text = control.items[static_cast<std::size_t>(index)].text;
        control.committedText = control.text;
        control.pendingEdit = false;
    }
}

void CDialog::UserClick(int id)
{
    CControl* control = FindForUser(id);
    if (control == nullptr || !CommitOthers(id))
        return;
    switch (control->Kind()) {
    case ControlKind::CheckBox:
        // The new state is set before the notification, so the handler already reads it from
        // IsItemChecked.
        control->checked = !control->checked;
        Changed(id);
        break;
    case ControlKind::RadioButton: {
        const int group = control->layout.radioGroup;
        for (CControl& other : controls) {
            // Clears the checked buttons of the same group within this dialog. Buttons that are
            // off are passed over, so the view is not told of them.
            if (other.Kind() == ControlKind::RadioButton && other.layout.radioGroup == group && other.checked &&
                other.Id() != id) {
                other.checked = false;
                Changed(other.Id());
            }
        }
        Find(id)->checked = true;
        Changed(id);
        break;
    }
    case ControlKind::PushButton:
        break;
    default:
        // For other kinds no notification goes out, though input pending elsewhere has been
        // committed by now.
        return;
    }
    Notify(id, ControlNotification::Clicked);
}

void CDialog::UserReleaseTrack(int id, int position)
{
    CControl* control = FindForUser(id);
    if (control == nullptr || control->Kind() != ControlKind::TrackBar || !CommitOthers(id))
        return;
    // The position is limited to the range and stored first, so that a handler asking
    // TrackPosition gets the final value.
    TrackSetPosition(id, position);
    Notify(id, ControlNotification::ReleasedCapture);
}

// Calls visit with a control for each control, and with null to announce a child dialog before its
// own controls. The dialog it starts from is not announced.
void CDialog::ForEachDescendant(const std::function<void(CDialog& owner, CControl* control)>& visit)
{
    for (CControl& control : controls)
        visit(*this, &control);
    // A copy: a visit may create or destroy dialogs.
    const std::vector<CDialog*> current = children;
    for (CDialog* child : current) {
        visit(*child, nullptr);
        child->ForEachDescendant(visit);
    }
}

void CDialog::EnableAllDescendants()
{
    ForEachDescendant([](CDialog& owner, CControl* control) {
        // Null stands for a child dialog itself. The dialog this was called on is not enabled, and
        // what is enabled already is skipped, which spares the view a needless notice.
        if (control == nullptr) {
            if (!owner.IsEnabled())
                owner.Enable(true);
        } else if (!control->enabled) {
            owner.EnableItem(control->Id(), true);
        }
    });
}
