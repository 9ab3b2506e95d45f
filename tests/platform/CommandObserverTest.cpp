/*
 * Checks when a command observer is told about user input to a dialog. Layout supplies a dialog
 * with one control of each tested kind, a scripted handler runs whatever the test gives it, and a
 * logging observer notes what it hears. The observer is registered globally, so it receives input
 * from any dialog used while it lives.
 */
#include "platform/CommandObserver.h"

#include "platform/Dialog.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The log entries below contain these numbers: the button is 10, the edit 11 and the slider 12.
enum : int { kButton = 10, kEdit, kSlider, kLabel };

CDialogTemplate Layout(int resourceId)
{
    CDialogTemplate layout;
    layout.resourceId = resourceId;
    layout.Add(kButton, ControlKind::PushButton, 0, 0, 10, 10, "Go");
    layout.Add(kEdit, ControlKind::NumberEdit, 0, 0, 10, 10);
    layout.Add(kSlider, ControlKind::TrackBar, 0, 0, 10, 10);
    layout.Add(kLabel, ControlKind::Static, 0, 0, 10, 10, "Label");
    return layout;
}

class CLogObserver : public ICommandObserver {
public:
    // Registration lasts as long as the object. The destructor clears it, so no pointer to a dead
    // observer stays behind for the next test.
    CLogObserver() { SetCommandObserver(this); }
    ~CLogObserver() override { SetCommandObserver(nullptr); }
    void CommandHandled(int resourceId, int controlId, ControlNotification notification) override
    {
        log.push_back(std::to_string(resourceId) + " " + std::to_string(controlId) + " " +
                      std::to_string(static_cast<int>(notification)));
    }
    std::vector<std::string> log;
};

class CScriptedHandler : public IDialogHandler {
public:
    void OnInit(CDialog&) override {}
    void OnCommand(CDialog& dialog, int id, ControlNotification) override
    {
        // An empty std::function throws when called, and the first test sets no script.
        if (onCommand)
            onCommand(dialog, id);
    }
    std::function<void(CDialog&, int)> onCommand;
};

// Each input the user gives is told once its handler is done; changes made
// by code, and input to controls that take none, are not.
TEST(CommandObserver, HearsOfEveryHandledInputOnce)
{
    CLogObserver observer;
    CScriptedHandler handler;
    CDialog dialog(Layout(700), &handler);
    dialog.Initialise();
    dialog.SetItemText(kEdit, "5");
    dialog.TrackSetPosition(kSlider, 3);
    dialog.UserClick(kButton);
    dialog.UserType(kEdit, "12");
    dialog.UserReleaseTrack(kSlider, 4);
    dialog.UserClick(kLabel);
    dialog.EnableItem(kButton, false);
    dialog.UserClick(kButton);
    // An entry holds the resource, the control and the notification's numeric value, so
    // renumbering that enum would change the last figure.
    EXPECT_EQ(observer.log, (std::vector<std::string>{"700 10 0", "700 11 2", "700 12 3"}));
}

// Input to another dialog while a button's input is handled (a modal
// dialog's OK) ends with the button's: the observer hears only of that.
TEST(CommandObserver, InputWithinInputEndsWithTheOuterOne)
{
    CLogObserver observer;
    CScriptedHandler inner;
    CScriptedHandler outer;
    std::vector<std::string> order;
    // Records how much the observer has heard while the handler is still running, which shows the
    // moment of the report and not just its content.
    inner.onCommand = [&](CDialog&, int) { order.push_back("inner handled, heard " + std::to_string(observer.log.size())); };
    outer.onCommand = [&](CDialog&, int) {
        CDialog modal(Layout(800), &inner);
        modal.Initialise();
        modal.UserType(kEdit, "7");
        modal.UserClick(kButton);
        order.push_back("outer handled, heard " + std::to_string(observer.log.size()));
    };
    CDialog page(Layout(700), &outer);
    page.Initialise();
    page.UserClick(kButton);
    // The modal's edit and button both reach the inner handler, and the count is still 0 after the
    // modal is finished.
    EXPECT_EQ(order, (std::vector<std::string>{"inner handled, heard 0", "inner handled, heard 0",
                                               "outer handled, heard 0"}));
    // The one report comes after the outer handler returns; nothing is logged for dialog 800.
    EXPECT_EQ(observer.log, (std::vector<std::string>{"700 10 0"}));
}

} // namespace
