/*
 * Rewords the reader's error boxes on their way to the previous handler and makes Ignore All a
 * lasting answer. MessageBox passes other boxes on untouched, words a reading error with InWords
 * and the active abort scope's note, and sets ignoredAll so that later errors are answered without
 * asking. CannotOpen builds its box separately, from what the file system tells of the path.
 */
#include "shell/OpeningBoxes.h"

#include "base/AbortScope.h"
#include "base/ReadableText.h"

#include <filesystem>
#include <system_error>

namespace {

// A box is read at a glance: a quote longer than this is cut.
constexpr std::size_t kQuotedLimit = 120;

bool IsReadingError(const CMessageBox& box)
{
    // Recognised by form: Abort, Retry and Ignore buttons with a message. InWords changes the
    // buttons, so a box it has worded no longer matches.
    return box.buttons == BoxButtons::AbortRetryIgnore && !box.message.empty();
}

// Where the reader stopped, as a sentence's start.
std::string WhereText(const CMessageBox& box, const std::string& scenario)
{
    if (box.sourceFile.empty())
        return "While opening " + scenario + ":";
    if (box.sourceLine <= 0)
        return "In " + ReadableText(box.sourceFile) + ":";
    return "The statement on line " + std::to_string(box.sourceLine) + " of " + ReadableText(box.sourceFile) +
           " is refused:";
}

std::string WhyNotOpened(const std::string& path)
{
    // The queries taking an error_code answer false on failure instead of throwing, so a failed
    // one still leads to a reason.
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return "There is no file of this name.";
    if (std::filesystem::is_directory(path, error))
        return "This is a folder, not a scenario file.";
    return "The file cannot be read (check that you may read it).";
}

} // namespace

COpeningBoxes::COpeningBoxes(std::string name) : scenario(std::move(name)) {}

CMessageBox COpeningBoxes::InWords(const CMessageBox& box, const std::string& scenario, const std::string& abortNote)
{
    CMessageBox worded = box;
    // The same test by which WhereText names a statement, so the Ignore sentence speaks of one
    // only when the heading does.
    const bool statement = !box.sourceFile.empty() && box.sourceLine > 0;
    worded.caption = "Problem opening " + scenario;
    worded.icon = BoxIcon::Warning;
    worded.buttons = BoxButtons::AbortIgnoreIgnoreAll;
    worded.defaultButton = 1; // Ignore: reading on is what the reader is made for
    worded.text = WhereText(box, scenario) + "\n    " + ReadableText(OnOneLine(box.message), kQuotedLimit) + "\n\n" +
                  (statement ? "Ignore passes over this statement and reads on; saving leaves it out."
                             : "Ignore goes on opening the scenario.") +
                  "\nIgnore All goes on without asking again; every problem is listed in View > Problems." +
                  (abortNote.empty() ? std::string() : "\n" + abortNote);
    return worded;
}

CMessageBox COpeningBoxes::CannotOpen(const std::string& path, bool hadScenario)
{
    CMessageBox box;
    box.caption = "Open";
    box.icon = BoxIcon::Warning;
    box.buttons = BoxButtons::Ok;
    box.message = "Couldn't open file:" + path;
    box.text = box.message + "\n" + WhyNotOpened(path) + "\n\n" +
               (hadScenario ? "The scenario you had stays open." : "No scenario is opened.");
    return box;
}

BoxAnswer COpeningBoxes::MessageBox(const CMessageBox& box)
{
    if (!IsReadingError(box))
        return Previous().MessageBox(box);
    if (ignoredAll)
        return BoxAnswer::Ignore;
    const CAbortScope* scope = CAbortScope::Active();
    const BoxAnswer answer = Previous().MessageBox(InWords(box, scenario, scope != nullptr ? scope->Note() : ""));
    if (answer != BoxAnswer::IgnoreAll)
        return answer;
    // The caller gets a plain Ignore, since its own box offered no Ignore All; the flag carries
    // the difference to later boxes.
    ignoredAll = true;
    return BoxAnswer::Ignore;
}
