#pragma once

#include "platform/Platform.h"

#include <cstdio>
#include <deque>
#include <optional>
#include <string>
#include <vector>

// A platform without a screen, for the command-line tool and the tests. Each
// box is recorded, optionally echoed to a stream, and answered: first from the
// queue of scripted answers, otherwise by the fallback (the box's default
// button unless a fixed answer is set).
class CHeadlessPlatform : public CPlatform {
public:
    struct CShownBox {
        CMessageBox box;
        BoxAnswer answer;
    };

    explicit CHeadlessPlatform(std::FILE* echo = stderr);

    BoxAnswer MessageBox(const CMessageBox& box) override;

    // Where boxes are printed (null for nowhere).
    void SetEcho(std::FILE* stream) { echo = stream; }

    // The next box is answered with this (queued answers are used in order).
    void QueueAnswer(BoxAnswer answer) { queued.push_back(answer); }

    // Boxes that find no queued answer get this answer instead of their
    // default button.
    void SetFallbackAnswer(std::optional<BoxAnswer> answer) { fallback = answer; }

    // File requests are answered from this queue (nothing: cancelled).
    void QueueFileName(std::optional<std::string> answer) { fileAnswers.push_back(std::move(answer)); }
    std::optional<std::string> AskFileName(const CFileRequest& request) override;
    const std::vector<CFileRequest>& FileRequests() const { return fileRequests; }

    // Questions with named choices are answered from this queue (nothing:
    // closed); one with nothing queued is closed.
    void QueueChoice(std::optional<std::size_t> answer) { choiceAnswers.push_back(answer); }
    std::optional<std::size_t> AskChoice(const CChoiceRequest& request) override;
    const std::vector<CChoiceRequest>& ChoiceRequests() const { return choiceRequests; }

    // Folder requests are answered from this queue (nothing: cancelled).
    void QueueFolder(std::optional<std::string> answer) { folderAnswers.push_back(std::move(answer)); }
    std::optional<std::string> AskFolder(const CFolderRequest& request) override;
    const std::vector<CFolderRequest>& FolderRequests() const { return folderRequests; }

    // Go-to prompts are answered from this queue: the text the user types
    // and the row chosen in the list it gives (nothing: cancelled; a row the
    // list does not have cancels too). A prompt with nothing queued is
    // cancelled before anything is typed.
    struct CGoToSearch {
        std::string typed;
        std::vector<std::string> listed;
    };
    void QueueGoTo(std::string typed, std::optional<std::size_t> chosen)
    {
        goToAnswers.push_back({std::move(typed), chosen});
    }
    std::optional<std::size_t> AskGoTo(const GoToSearch& search) override;
    // What each answered prompt searched and listed, in order.
    const std::vector<CGoToSearch>& GoToSearches() const { return goToSearches; }

    // Modal dialogs are played by these scripts, one per dialog in order: a
    // script acts as the user on the running dialog (and may end it). A
    // dialog without a script, or not ended by it, answers 0.
    using ModalScript = std::function<void(CDialog&)>;
    void QueueModalScript(ModalScript script) { modalScripts.push_back(std::move(script)); }
    int RunModalDialog(const CDialogTemplate& layout, IDialogHandler* handler) override;

    const std::vector<CShownBox>& Shown() const { return shown; }
    void ClearShown() { shown.clear(); }

private:
    std::FILE* echo;
    std::deque<BoxAnswer> queued;
    std::optional<BoxAnswer> fallback;
    std::vector<CShownBox> shown;
    std::deque<std::optional<std::string>> fileAnswers;
    std::vector<CFileRequest> fileRequests;
    std::deque<ModalScript> modalScripts;
    std::deque<std::optional<std::size_t>> choiceAnswers;
    std::vector<CChoiceRequest> choiceRequests;
    std::deque<std::optional<std::string>> folderAnswers;
    std::vector<CFolderRequest> folderRequests;
    struct CGoToAnswer {
        std::string typed;
        std::optional<std::size_t> chosen;
    };
    std::deque<CGoToAnswer> goToAnswers;
    std::vector<CGoToSearch> goToSearches;
};
