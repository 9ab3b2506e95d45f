// The editor's shell on the headless platform and the generated sample data,
// for the test that kills an editor with unsaved edits and starts it again.
//
//   recovery_crash_helper edit DATA RECOVERY EXPECTED
//     opens Sample Full, edits it through the pages, waits in the editor's
//     loop until the recovery file holds the edits, writes the document's
//     saved bytes to EXPECTED, prints "recovery written", and goes on
//     running the loop until it is killed.
//   recovery_crash_helper restore DATA RECOVERY RESTORED
//     opens Sample Full as from the command line, accepts the offered
//     restore, prints what the editor shows, and saves to RESTORED.
#include "base/DataPath.h"
#include "data/CountryTags.h"
#include "document/ScenarioBytes.h"
#include "panels/CountryPanel.h"
#include "panels/DiplomacyPanel.h"
#include "panels/PolicyPage.h"
#include "panels/ProvincePanel.h"
#include "platform/Dialog.h"
#include "platform/HeadlessPlatform.h"
#include "shell/EditorMapFactory.h"
#include "shell/EditorShell.h"
#include "world/CountryTable.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr const char* kScenario = "Scenarios\\Sample Full.scn";
constexpr int kGiveUpSeconds = 120;

int Fail(const char* what)
{
    std::fprintf(stderr, "recovery_crash_helper: %s\n", what);
    return 1;
}

bool WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file.flush());
}

// A province's income, a country's policy slider and a new war, each as the
// user makes it.
void EditThroughThePages(CEditorShell& shell)
{
    shell.Window().UserSelectTab(CSidePanel::TAB_PROVINCES);
    CDialog& provinces = *shell.SidePanel().CurrentPage();
    provinces.UserSelect(CProvincePanel::ID_PROVINCE, 3);
    provinces.UserType(CProvincePanel::ID_INCOME, "7");
    provinces.UserType(CProvincePanel::ID_INCOME, "77");

    shell.Window().UserSelectTab(CSidePanel::TAB_COUNTRIES);
    CDialog& countries = *shell.SidePanel().CurrentPage();
    for (int i = 0; i < countries.ComboCount(CCountryPanel::ID_SELECTOR); ++i) {
        if (CountryExists(static_cast<int>(countries.ComboGetItemData(CCountryPanel::ID_SELECTOR, i)))) {
            countries.UserSelect(CCountryPanel::ID_SELECTOR, i);
            break;
        }
    }
    countries.UserClick(CCountryPanel::ID_POLICY);
    CDialog& policy = *shell.SidePanel().CountryPanel()->SubPageDialog(CCountryPanel::PAGE_POLICY);
    const int serfdom = policy.TrackPosition(CPolicyPage::ID_SERFDOM);
    policy.UserReleaseTrack(CPolicyPage::ID_SERFDOM, serfdom == 10 ? 0 : serfdom + 1);

    shell.Window().UserSelectTab(CSidePanel::TAB_DIPLOMACY);
    shell.SidePanel().CurrentPage()->UserClick(CDiplomacyPanel::ID_ADD_NEW);
}

int Edit(CEditorShell& shell, const std::string& expectedPath)
{
    shell.OpenAtStart(kScenario);
    if (!shell.ScenarioLoaded())
        return Fail("the sample scenario did not open");
    EditThroughThePages(shell);
    std::printf("steps %d\n", shell.History().UndoCount());
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(kGiveUpSeconds);
    while (!shell.RecoveryIsCurrent()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return Fail("no recovery file was written");
        shell.RunPass();
    }
    const std::optional<std::string> bytes = WriteScenarioBytes();
    if (!bytes || !WriteFile(expectedPath, *bytes))
        return Fail("cannot write the expected bytes");
    std::printf("recovery written\n");
    std::fflush(stdout);
    for (;;)
        shell.RunPass();
}

int Restore(CEditorShell& shell, CHeadlessPlatform& platform, const std::string& restoredPath)
{
    platform.QueueAnswer(BoxAnswer::Yes);
    shell.OpenAtStart(kScenario);
    for (const CHeadlessPlatform::CShownBox& shown : platform.Shown())
        std::printf("box %s -> %s\n", shown.box.caption.c_str(), BoxAnswerName(shown.answer));
    std::printf("title %s\n", shell.Window().Title().c_str());
    std::printf("steps %d\n", shell.History().UndoCount());
    platform.QueueFileName(restoredPath);
    shell.Window().UserMenu(CEditorShell::CMD_SAVE_AS);
    std::printf("saved %s\n", shell.IsModified() ? "no" : "yes");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5)
        return Fail("usage: recovery_crash_helper edit|restore DATA RECOVERY OUT");
    const std::string mode = argv[1];
    CHeadlessPlatform platform(nullptr);
    CPlatformScope scope(platform);
    SetDataDirectory(argv[2]);
    CEditorShell shell;
    if (!shell.Start(CreateEditorMap))
        return Fail("the editor did not start");
    shell.EnableRecovery(argv[3]);
    if (mode == "edit")
        return Edit(shell, argv[4]);
    if (mode == "restore")
        return Restore(shell, platform, argv[4]);
    return Fail("unknown mode");
}
