/*
 * Asks the user for a data directory when none was found, and repeats the question until an answer
 * yields a usable folder or the user quits. Each answer is handled by a helper that returns a
 * folder, or nothing after a refusal or a cancelled folder dialog. The index the box returns
 * passes through ChoiceOf, because the middle choice is left out when there is no folder for the
 * sample world.
 */
#include "shell/DataDirectoryQuestion.h"

#include "base/MessageBox.h"
#include "base/UserDataFolder.h"
#include "platform/Platform.h"
#include "shell/DataDirectoryChoice.h"

#include <cstdlib>
#include <filesystem>

namespace {

constexpr const char* kCaption = "Scenario Editor";

CChoiceRequest DataDirectoryRequest(const std::string& sampleFolder)
{
    CChoiceRequest request;
    request.caption = kCaption;
    request.text = "The editor needs the game's data directory: the folder that holds config, db, gfx and map.\n\n"
                   "Choose that folder, or make the sample world to try the editor on a generated map.";
    if (!sampleFolder.empty())
        request.text += " It is written to " + sampleFolder + ".";
    request.choices = {"Choose a Folder...", "Make the Sample World", "Quit"};
    // Taking out the middle choice moves Quit from index 2 to index 1, which ChoiceOf undoes.
    if (sampleFolder.empty())
        request.choices.erase(request.choices.begin() + static_cast<int>(DataDirectoryAnswer::MakeSampleWorld));
    return request;
}

// The answer as a choice, whichever of them the box offered.
DataDirectoryAnswer ChoiceOf(std::optional<std::size_t> answer, bool offersSample)
{
    if (!answer)
        return DataDirectoryAnswer::Quit;
    // Without the sample choice, index 1 is Quit: 1 + 1 gives 2, its place in the enum. Index 0
    // passes unchanged.
    if (!offersSample && *answer >= static_cast<std::size_t>(DataDirectoryAnswer::MakeSampleWorld))
        return static_cast<DataDirectoryAnswer>(*answer + 1);
    return static_cast<DataDirectoryAnswer>(*answer);
}

void Refuse(const std::string& text)
{
    CMessageBox box;
    box.caption = kCaption;
    box.text = text;
    box.icon = BoxIcon::Warning;
    (void)BoxHandler().MessageBox(box);
}

std::string NotADataDirectoryText(const std::string& folder, const std::vector<std::string>& missing)
{
    std::string text = folder + "\nis not the game's data directory: it has no ";
    // Three missing tables read as "a, b and c", two as "a and b".
    for (std::size_t i = 0; i < missing.size(); ++i)
        text += (i == 0 ? "" : i + 1 == missing.size() ? " and " : ", ") + missing[i];
    return text + ".\n\nChoose the folder that holds config, db, gfx and map.";
}

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    // getenv answers null when HOME is unset, and a string must not be built from null.
    return home != nullptr ? home : std::string();
}

std::optional<std::string> ChosenDataFolder()
{
    const std::optional<std::string> folder =
        Platform().AskFolder({"Choose the Game's Data Directory", HomeFolder()});
    if (!folder)
        return std::nullopt;
    const std::vector<std::string> missing = MissingGameData(*folder);
    if (missing.empty())
        return folder;
    Refuse(NotADataDirectoryText(*folder, missing));
    return std::nullopt;
}

std::optional<std::string> WrittenSampleWorld(const std::string& sampleFolder, const SampleWorldWriter& writeSample)
{
    if (CResult written = writeSample(sampleFolder); !written) {
        Refuse("The sample world could not be written to " + sampleFolder + ":\n" + written.Message());
        return std::nullopt;
    }
    return sampleFolder;
}

} // namespace

std::optional<std::string> AskForDataDirectory(const std::string& sampleFolder, const SampleWorldWriter& writeSample)
{
    const CChoiceRequest request = DataDirectoryRequest(sampleFolder);
    for (;;) {
        std::optional<std::string> chosen;
        switch (ChoiceOf(Platform().AskChoice(request), !sampleFolder.empty())) {
        case DataDirectoryAnswer::ChooseFolder: chosen = ChosenDataFolder(); break;
        case DataDirectoryAnswer::MakeSampleWorld: chosen = WrittenSampleWorld(sampleFolder, writeSample); break;
        case DataDirectoryAnswer::Quit: return std::nullopt;
        }
        // A cancelled folder dialog also lands here without a folder, so the question comes back
        // without a warning box.
        if (chosen)
            return chosen;
    }
}

std::string SampleWorldFolder()
{
    const std::string userData = UserDataFolder();
    // Joined to an empty path, the name would become a relative folder in the current directory.
    if (userData.empty())
        return userData;
    return (std::filesystem::path(userData) / "sample-data").string();
}
