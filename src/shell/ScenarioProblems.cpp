/*
 * Fills the problems list from two sources: the errors of the last reading, which are stored, and
 * the findings of the checks, which are made again at each Refresh. Opened replaces the stored
 * errors and refreshes; Refresh rebuilds all the rows, giving each a text about its subject. The
 * list calls back here when a row is chosen or a new check is asked for, from the constructor's
 * registration until the destructor ends it.
 */
#include "shell/ScenarioProblems.h"

#include "data/CountryTags.h"
#include "document/ScenarioChecks.h"
#include "platform/Platform.h"
#include "shell/EditorShell.h"
#include "world/Alliance.h"
#include "world/Diplomacy.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"
#include "world/War.h"

namespace {

std::string ProvinceText(int provinceId)
{
    const CProvince* province = GetProvince(provinceId);
    const std::string id = "(" + std::to_string(provinceId) + ")";
    // A province that is unknown or has no name is shown by its id alone: "(123)" instead of
    // "Paris (123)".
    return province != nullptr && province->name[0] != '\0' ? std::string(province->name) + " " + id : id;
}

const char* TreatyWord(int kind)
{
    switch (kind) {
    case ALLIANCE_MARRIAGE: return "Royal marriage";
    case ALLIANCE_VASSALIZATION: return "Vassalization";
    case ALLIANCE_MILITARY: return "Alliance";
    case ALLIANCE_WAR_SIDE: return "War";
    default: return "Treaty";
    }
}

// A treaty's own name where it has one.
std::string TreatyName(const CIdentifier& identifier)
{
    // Alliances are searched before wars and the first equal identifier wins. Without a match the
    // name is empty, and AboutText then gives the treaty's word alone.
    for (const CAlliance* alliance : Diplomacy().alliances) {
        if (alliance->identifier == identifier)
            return alliance->name;
    }
    for (const CWar* war : Diplomacy().wars) {
        if (war->identifier == identifier)
            return war->name;
    }
    return {};
}

std::string AboutText(const CJumpTarget& subject)
{
    switch (subject.kind) {
    case CJumpTarget::Kind::Province: return "Province " + ProvinceText(subject.id);
    case CJumpTarget::Kind::Country:
        return std::string("Country ") + CountryName(subject.id) + " (" + CountryIdToTag(subject.id) + ")";
    case CJumpTarget::Kind::TradeCentre: return "Centre of trade " + ProvinceText(subject.id);
    case CJumpTarget::Kind::Treaty: {
        const std::string name = TreatyName(subject.treaty);
        return std::string(TreatyWord(subject.treatyKind)) + (name.empty() ? "" : " \"" + name + "\"");
    }
    case CJumpTarget::Kind::None:
    case CJumpTarget::Kind::FileLine: break;
    }
    return {};
}

bool IsObject(const CJumpTarget& subject)
{
    return subject.kind != CJumpTarget::Kind::None && subject.kind != CJumpTarget::Kind::FileLine;
}

} // namespace

CScenarioProblems::CScenarioProblems(CEditorShell& editor) : shell(editor), list(editor.Window().Problems())
{
    list.SetHandler(this);
}

CScenarioProblems::~CScenarioProblems()
{
    // The list belongs to the shell's window, so it must not be left holding a pointer to this
    // object once it is gone.
    list.SetHandler(nullptr);
}

bool CScenarioProblems::Opened(const std::vector<CDiagnostic>& read, const std::string& scenario)
{
    reading.clear();
    // Taken by value, because the file may be filled in below and the copy is then moved into the
    // stored errors.
    for (CDiagnostic diagnostic : read) {
        if (diagnostic.severity != CDiagnostic::Severity::Error)
            continue;
        if (diagnostic.file.empty())
            diagnostic.file = scenario;
        reading.push_back(std::move(diagnostic));
    }
    Refresh();
    return !reading.empty();
}

void CScenarioProblems::Refresh()
{
    std::vector<CProblemRow> rows;
    if (!shell.ScenarioLoaded()) {
        list.SetRows(std::move(rows));
        return;
    }
    const auto add = [&rows](const CDiagnostic& diagnostic) { rows.push_back({diagnostic, AboutText(diagnostic.subject)}); };
    // The rows keep a fixed order: reading errors, then the findings after loading, then those
    // before saving.
    for (const CDiagnostic& diagnostic : reading)
        add(diagnostic);
    for (const CDiagnostic& finding : FindAfterLoadProblems())
        add(finding);
    for (const CDiagnostic& finding : FindBeforeSaveProblems())
        add(finding);
    list.SetRows(std::move(rows));
}

void CScenarioProblems::OnProblemChosen(const CProblemRow& row)
{
    const CDiagnostic& diagnostic = row.diagnostic;
    // An object goes before a place in a file when a row has both; with neither, choosing the row
    // does nothing.
    if (IsObject(diagnostic.subject))
        shell.JumpTo(diagnostic.subject);
    else if (!diagnostic.file.empty())
        Platform().SetClipboardText(diagnostic.Place());
}

void CScenarioProblems::OnCheckNow()
{
    // A field being typed into is an edit the checks must see.
    shell.SidePanel().CommitPendingInput();
    Refresh();
}
