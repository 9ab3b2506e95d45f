/*
 * Plays the user's part in each prompt from queues filled beforehand. A prompt takes the front
 * entry of its own queue, so answers must be queued before the call that needs them and in the
 * order the prompts will come. What was asked is logged for later inspection, except for modal
 * dialogs, which a script drives directly.
 */
#include "platform/HeadlessPlatform.h"

#include "platform/Dialog.h"

CHeadlessPlatform::CHeadlessPlatform(std::FILE* echoStream) : echo(echoStream) {}

BoxAnswer CHeadlessPlatform::MessageBox(const CMessageBox& box)
{
    BoxAnswer answer;
    if (!queued.empty()) {
        // Used as it is, without a check that the box offers such a button.
        answer = queued.front();
        queued.pop_front();
    } else {
        answer = fallback.value_or(box.DefaultAnswer());
    }
    shown.push_back({box, answer});
    if (echo != nullptr) {
        std::fprintf(echo, "%s [%s -> %s]\n", DescribeBox(box).c_str(),
                     BoxButtonsName(box.buttons), BoxAnswerName(answer));
        std::fflush(echo);
    }
    return answer;
}

std::optional<std::string> CHeadlessPlatform::AskFileName(const CFileRequest& request)
{
    // Logged before the queue is looked at, so a cancelled request is recorded too.
    fileRequests.push_back(request);
    if (fileAnswers.empty())
        return std::nullopt;
    std::optional<std::string> answer = std::move(fileAnswers.front());
    fileAnswers.pop_front();
    return answer;
}

std::optional<std::size_t> CHeadlessPlatform::AskChoice(const CChoiceRequest& request)
{
    choiceRequests.push_back(request);
    if (echo != nullptr) {
        std::fprintf(echo, "%s: %s\n", request.caption.c_str(), OnOneLine(request.text).c_str());
        std::fflush(echo);
    }
    if (choiceAnswers.empty())
        return std::nullopt;
    const std::optional<std::size_t> answer = choiceAnswers.front();
    choiceAnswers.pop_front();
    // An index past the end still uses up its queue entry: with 3 choices, a queued 3 comes back
    // as closed.
    if (answer && *answer >= request.choices.size())
        return std::nullopt;
    return answer;
}

std::optional<std::string> CHeadlessPlatform::AskFolder(const CFolderRequest& request)
{
    folderRequests.push_back(request);
    if (folderAnswers.empty())
        return std::nullopt;
    std::optional<std::string> answer = std::move(folderAnswers.front());
    folderAnswers.pop_front();
    return answer;
}

std::optional<std::size_t> CHeadlessPlatform::AskGoTo(const GoToSearch& search)
{
    if (goToAnswers.empty())
        return std::nullopt;
    CGoToAnswer answer = std::move(goToAnswers.front());
    goToAnswers.pop_front();
    // The search must run before the row is judged, since the row counts only against the list
    // this text gives.
    goToSearches.push_back({answer.typed, search(answer.typed)});
    if (!answer.chosen || *answer.chosen >= goToSearches.back().listed.size())
        return std::nullopt;
    return answer.chosen;
}

int CHeadlessPlatform::RunModalDialog(const CDialogTemplate& layout, IDialogHandler* handler)
{
    CDialog dialog(layout, handler);
    dialog.Initialise();
    dialog.Show(true);
    if (!modalScripts.empty()) {
        // Taken off the queue before it runs, so a script that opens another modal dialog gets the
        // next script for it.
        ModalScript script = std::move(modalScripts.front());
        modalScripts.pop_front();
        // OnInit may have ended the dialog already; its script is dropped then, which keeps later
        // scripts matched to their dialogs.
        if (!dialog.HasEnded())
            script(dialog);
    }
    return dialog.HasEnded() ? dialog.Result() : 0;
}
