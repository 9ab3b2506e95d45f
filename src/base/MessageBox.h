#pragma once

#include <string>

// A modal message box as every layer describes it, and the one handler that
// puts it in front of the user. The layers below the platform never show a
// window themselves: the platform installs itself as the handler (the editor
// shows a real box, the tool and the tests print or record it). Until one is
// installed a box is written to standard error as one line and answered with
// its default button.

class CWindow; // a window of the editor; null means "the active window"

// AbortIgnoreIgnoreAll: the editor's boxes of a file being read, where
// Ignore All goes on without asking again.
enum class BoxButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel, SaveDiscardCancel,
                        AbortIgnoreIgnoreAll };
enum class BoxIcon { None, Error, Question, Warning, Information };
enum class BoxAnswer { Ok, Cancel, Abort, Retry, Ignore, Yes, No, Save, Discard, IgnoreAll };

// One modal message box: what it says and which buttons it offers.
struct CMessageBox {
    CWindow* owner = nullptr;
    std::string text;
    std::string caption;
    BoxButtons buttons = BoxButtons::Ok;
    BoxIcon icon = BoxIcon::None;
    int defaultButton = 0; // index of the default button, 0 for the first

    // For listings that name the place themselves (scenario-tool check): the
    // message without the box's wording around it (empty: the text is the
    // message), and the file and 1-based line it is about where the reader
    // knows them (the file as it was named to the reader; empty and 0 when
    // not known). None of these changes what the box shows.
    std::string message;
    std::string sourceFile;
    int sourceLine = 0;

    // The answer the default button gives.
    BoxAnswer DefaultAnswer() const;
};

const char* BoxAnswerName(BoxAnswer answer);
const char* BoxButtonsName(BoxButtons buttons);

// The box as one line: caption, then text with line breaks shown as " / ".
std::string DescribeBox(const CMessageBox& box);

// Text as one line: leading and trailing line breaks dropped, the others
// (CR LF, LF or CR) shown as " / ".
std::string OnOneLine(const std::string& text);

class CBoxHandler {
public:
    virtual ~CBoxHandler() = default;

    // Shows a modal box and answers the button the user chose.
    virtual BoxAnswer MessageBox(const CMessageBox& box) = 0;

    // Ends the program at once with the given exit code, flushing the
    // standard streams first.
    [[noreturn]] virtual void ExitProcess(int code);

    // Breaks into an attached debugger; does nothing when none is attached.
    virtual void DebugBreak();
};

// The installed handler (see above for the one in force before any).
CBoxHandler& BoxHandler();

// Installs a handler (null restores the default one). The caller keeps
// ownership and must keep it alive while it is installed.
void SetBoxHandler(CBoxHandler* handler);

// A handler installed over the one in force for its own lifetime, which it
// puts back when it goes. Exits and debugger breaks go on to the handler it
// covers; an exit ends the program even if that handler returns.
class CStackedBoxHandler : public CBoxHandler {
public:
    ~CStackedBoxHandler() override;
    CStackedBoxHandler(const CStackedBoxHandler&) = delete;
    CStackedBoxHandler& operator=(const CStackedBoxHandler&) = delete;

    [[noreturn]] void ExitProcess(int code) override;
    void DebugBreak() override;

protected:
    CStackedBoxHandler();

    // The handler this one covers.
    CBoxHandler& Previous() const { return previous; }

private:
    CBoxHandler& previous;
};

// For the lifetime of a scope every box is answered with its default button
// and shown to nobody: for work that reads back a state the user has already
// seen, whose messages would only repeat. Exits and debugger breaks still go
// to the handler that was installed before.
class CQuietBoxes final : public CStackedBoxHandler {
public:
    BoxAnswer MessageBox(const CMessageBox& box) override;

    // How many boxes were answered.
    int Answered() const { return answered; }

private:
    int answered = 0;
};
