#include "qt/QtPlatform.h"

#include "platform/Dialog.h"
#include "qt/QtDialogView.h"
#include "qt/QtGoToDialog.h"
#include "qt/QtMainWindow.h"
#include "qt/QtText.h"

#include <QPushButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QMessageBox::StandardButton ButtonOf(BoxAnswer answer)
{
    switch (answer) {
    case BoxAnswer::Ok: return QMessageBox::Ok;
    case BoxAnswer::Cancel: return QMessageBox::Cancel;
    case BoxAnswer::Abort: return QMessageBox::Abort;
    case BoxAnswer::Retry: return QMessageBox::Retry;
    case BoxAnswer::Ignore: return QMessageBox::Ignore;
    case BoxAnswer::Yes: return QMessageBox::Yes;
    case BoxAnswer::No: return QMessageBox::No;
    case BoxAnswer::Save: return QMessageBox::Save;
    case BoxAnswer::Discard: return QMessageBox::Discard;
    case BoxAnswer::IgnoreAll: return QMessageBox::YesToAll; // shown as Ignore All
    }
    return QMessageBox::Ok;
}

std::vector<BoxAnswer> AnswersOf(BoxButtons buttons)
{
    switch (buttons) {
    case BoxButtons::Ok: return {BoxAnswer::Ok};
    case BoxButtons::OkCancel: return {BoxAnswer::Ok, BoxAnswer::Cancel};
    case BoxButtons::AbortRetryIgnore: return {BoxAnswer::Abort, BoxAnswer::Retry, BoxAnswer::Ignore};
    case BoxButtons::YesNoCancel: return {BoxAnswer::Yes, BoxAnswer::No, BoxAnswer::Cancel};
    case BoxButtons::YesNo: return {BoxAnswer::Yes, BoxAnswer::No};
    case BoxButtons::RetryCancel: return {BoxAnswer::Retry, BoxAnswer::Cancel};
    case BoxButtons::SaveDiscardCancel: return {BoxAnswer::Save, BoxAnswer::Discard, BoxAnswer::Cancel};
    case BoxButtons::AbortIgnoreIgnoreAll: return {BoxAnswer::Abort, BoxAnswer::Ignore, BoxAnswer::IgnoreAll};
    }
    return {BoxAnswer::Ok};
}

QMessageBox::Icon IconOf(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Error: return QMessageBox::Critical;
    case BoxIcon::Question: return QMessageBox::Question;
    case BoxIcon::Warning: return QMessageBox::Warning;
    case BoxIcon::Information: return QMessageBox::Information;
    case BoxIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// A modal dialog around a page view. Escape presses the dialog's Cancel
// button (id 2) when it has one.
class CModalDialog : public QDialog {
public:
    CModalDialog(CDialog& dialogModel, QWidget* owner) : QDialog(owner), model(dialogModel)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        view = new CQtDialogView(dialogModel, this);
        layout->addWidget(view);
        // When the model ends, done() closes the window and lets exec() return.
        view->onEnded = [this](int result) { done(result); };
        setWindowTitle(FromSingleByte(dialogModel.Title()));
    }

    // Closing the window from its title bar arrives here as well. The base reject() is not called,
    // so the window stays open if the click does not end the model.
    void reject() override
    {
        if (model.HasControl(kCancelId))
            model.UserClick(kCancelId);
        else
            model.End(0);
    }

private:
    static constexpr int kCancelId = 2;
    CDialog& model;
    CQtDialogView* view = nullptr;
};

// The filter as the dialog lists it: the name with the pattern in brackets,
// unless the name shows the pattern already.
std::string NameFilter(const CFileRequest& request)
{
    // Qt reads the pattern from the brackets: "Maps" with "*.map" becomes "Maps (*.map)", and a
    // name that already holds "(*.map)" is kept.
    const std::string shown = "(" + request.pattern + ")";
    if (request.filterName.find(shown) != std::string::npos)
        return request.filterName;
    return request.filterName + " " + shown;
}

// Every answer of a box has its key (Alt or the letter alone): the window
// system's own texts give none to some of them.
void KeyedButton(QPushButton* button, BoxAnswer answer)
{
    static const char* const kTexts[] = {"&OK",  "&Cancel", "&Abort", "&Retry",  "&Ignore",
                                         "&Yes", "&No",     "&Save",  "&Discard", "Ignore A&ll"};
    const auto index = static_cast<std::size_t>(answer);
    // Ignore All borrows a standard button whose own text says something else.
    const bool ownText = answer == BoxAnswer::IgnoreAll;
    if (button != nullptr && index < std::size(kTexts) && (ownText || !button->text().contains('&')))
        button->setText(QString::fromLatin1(kTexts[index]));
}

} // namespace

BoxAnswer CQtPlatform::MessageBox(const CMessageBox& box)
{
    QMessageBox message(IconOf(box.icon), FromSingleByte(box.caption), FromSingleByte(box.text),
                        QMessageBox::NoButton, mainWindow);
    const std::vector<BoxAnswer> answers = AnswersOf(box.buttons);
    for (BoxAnswer answer : answers)
        KeyedButton(message.addButton(ButtonOf(answer)), answer);
    message.setDefaultButton(ButtonOf(box.DefaultAnswer()));
    const int chosen = message.exec();
    for (BoxAnswer answer : answers) {
        if (chosen == ButtonOf(answer))
            return answer;
    }
    // Closed without a button: what Escape would choose.
    const bool ignores = box.buttons == BoxButtons::AbortRetryIgnore || box.buttons == BoxButtons::AbortIgnoreIgnoreAll;
    return ignores ? BoxAnswer::Ignore : answers.back();
}

std::optional<std::string> CQtPlatform::AskFileName(const CFileRequest& request)
{
    QFileDialog dialog(mainWindow);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // The editor asks before replacing a file, the same question everywhere.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Any name, so that a name typed without its extension still opens; the
    // editor itself refuses a name that is not there, on every platform.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(QString::fromLocal8Bit(request.initialDirectory));
    if (!request.initialFileName.empty())
        dialog.selectFile(QString::fromLocal8Bit(request.initialFileName));
    dialog.setNameFilter(FromSingleByte(NameFilter(request)));
    // Opening takes an existing name as typed, extension or not.
    if (request.save)
        dialog.setDefaultSuffix(FromSingleByte(request.defaultExtension));
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        QString chosen = dialog.selectedFiles().first();
        if (!request.save && !request.defaultExtension.empty() && !QFileInfo::exists(chosen) &&
            QFileInfo(chosen).suffix().isEmpty())
            chosen += "." + FromSingleByte(request.defaultExtension);
        // A name to open that is not there is refused while the dialog is
        // still up, so the user corrects it where it was typed.
        if (!request.save && !QFileInfo(chosen).isFile()) {
            QMessageBox::warning(&dialog, dialog.windowTitle(),
                                 QFileInfo(chosen).fileName() + "\nThere is no scenario file of this name.");
            continue;
        }
        // File names are passed on whole, in the file system's own encoding.
        return QFileInfo(chosen).absoluteFilePath().toLocal8Bit().toStdString();
    }
}

std::optional<std::size_t> CQtPlatform::AskChoice(const CChoiceRequest& request)
{
    QMessageBox box(QMessageBox::Question, FromSingleByte(request.caption), FromSingleByte(request.text),
                    QMessageBox::NoButton, mainWindow);
    std::vector<QAbstractButton*> buttons;
    for (const std::string& choice : request.choices)
        buttons.push_back(box.addButton(FromSingleByte(choice), QMessageBox::AcceptRole));
    if (buttons.empty())
        return std::nullopt;
    box.setDefaultButton(qobject_cast<QPushButton*>(buttons.front()));
    box.setEscapeButton(buttons.back());
    box.exec();
    // Closed by the window system without a button: what Escape chooses.
    const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    if (chosen == buttons.end())
        return buttons.size() - 1;
    return static_cast<std::size_t>(chosen - buttons.begin());
}

std::optional<std::string> CQtPlatform::AskFolder(const CFolderRequest& request)
{
    QFileDialog dialog(mainWindow, FromSingleByte(request.caption));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setDirectory(QString::fromLocal8Bit(request.initialDirectory));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QFileInfo(dialog.selectedFiles().first()).absoluteFilePath().toLocal8Bit().toStdString();
}

std::optional<std::size_t> CQtPlatform::AskGoTo(const GoToSearch& search)
{
    CQtGoToDialog dialog(search, mainWindow);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Chosen();
}

std::unique_ptr<CDialog> CQtPlatform::CreateDialog(const CDialogTemplate& layout, CDialog* parent,
                                                   IDialogHandler* handler)
{
    auto dialog = std::make_unique<CDialog>(layout, handler, parent);
    QWidget* host = panelHost;
    // A sub-page goes inside its parent's view; a page whose parent has no view goes to the side
    // panel.
    if (parent != nullptr && parent->View() != nullptr)
        host = dynamic_cast<CQtDialogView*>(parent->View());
    // Made before Initialise(), so the view is there while the model is being set up.
    new CQtDialogView(*dialog, host); // goes when the model goes
    dialog->Initialise();
    // The page stays hidden until the caller shows it.
    dialog->Show(false);
    return dialog;
}

int CQtPlatform::RunModalDialog(const CDialogTemplate& layout, IDialogHandler* handler)
{
    // Declared before the window, so it is destroyed after it: the window and its view refer to
    // the model.
    CDialog dialog(layout, handler);
    CModalDialog window(dialog, mainWindow);
    dialog.Initialise();
    dialog.Show(true);
    // The model may have ended while it was set up. exec() would then show the window again and
    // wait for an end that has already happened.
    if (dialog.HasEnded())
        return dialog.Result();
    window.exec();
    return dialog.HasEnded() ? dialog.Result() : 0;
}

void CQtPlatform::CreateMainWindow(CMainWindow& window)
{
    auto view = std::make_unique<CQtMainWindow>(window, &settings);
    panelHost = view->PanelHost();
    mainWindow = view.get();
    mainWindowView = std::move(view);
}

void CQtPlatform::ShowMainWindow(CMainWindow& window)
{
    if (!mainWindowView)
        CreateMainWindow(window);
    auto* view = static_cast<CQtMainWindow*>(mainWindowView.get());
    view->ShowAtRememberedPlace();
    view->FocusMap();
}

void CQtPlatform::SetClipboardText(const std::string& text)
{
    CPlatform::SetClipboardText(text);
    QGuiApplication::clipboard()->setText(FromSingleByte(text));
}

void CQtPlatform::Sleep(int milliseconds)
{
    // Blocks the thread; events wait for the next PumpEvents().
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

bool CQtPlatform::PumpEvents()
{
    // Handles what is pending and returns without waiting for more.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return !QuitPosted();
}
