#include "document/Game.h"

#include "document/CountryBlock.h"
#include "document/ScenarioChecks.h"

#include "world/CountryTable.h"
#include "world/Diplomacy.h"
#include "data/CountryDatabase.h"
#include "data/ReligionDatabase.h"
#include "map/ProvinceDatabase.h"
#include "base/AtomicFile.h"
#include "base/CriticalError.h"
#include "base/DataPath.h"
#include "world/ProvinceTable.h"
#include "world/TradeCentreList.h"
#include "document/EventStore.h"
#include "document/GlobalData.h"
#include "document/GlobalFlags.h"
#include "script/IdentifierRegistry.h"
#include "document/ScenarioFile.h"
#include "document/ScenarioHeader.h"
#include "script/ScriptWriter.h"
#include "script/TokenStream.h"
#include "world/ScenarioStartDate.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr int kDefaultStartYear = 1419;
constexpr int kDefaultEndYear = 1819;

CDate GlobalStartDate()
{
    return GlobalData().startDate;
}

} // namespace

// The world's records reach the start date through the lookup; the date
// itself lives in the global data, so the lookup stays valid after the
// document is gone.
CGame::CGame()
{
    SetStartDateLookup(GlobalStartDate);
}

CGame::~CGame()
{
    Clear();
}

void CGame::SetFileName(const std::string& name)
{
    fileName = name;
}

CDate CGame::GetStartDate() const
{
    return GlobalStartDate();
}

std::string CGame::ResolveScenarioPath(const std::string& name)
{
    // A file the user named (an absolute path, or one that exists from the
    // current directory) is taken as it is; anything else is a data name.
    std::error_code error;
    if (!name.empty() && (name.front() == '/' || std::filesystem::exists(name, error)))
        return name;
    return ResolveDataPath(name);
}

CResult CGame::OpenScenario(const std::string& name)
{
    return Replace(name, true);
}

CResult CGame::RestoreScenario(const std::string& name)
{
    return Replace(name, false);
}

CResult CGame::Replace(const std::string& name, bool settle)
{
    // The file is opened before anything is cleared: a name that cannot be
    // read leaves the open scenario as it is.
    const std::string path = ResolveScenarioPath(name);
    CTokenStream stream;
    const CResult status = OpenScenarioFile(name, path, stream);
    if (!status)
        return status;
    LoadCountryDatabase();
    Clear();
    SetFileName(name);
    Load(stream, path, settle);
    return status;
}

CResult CGame::Open()
{
    const std::string path = ResolveScenarioPath(fileName);
    CTokenStream stream;
    const CResult status = OpenScenarioFile(fileName, path, stream);
    Load(stream, path); // a stream without a file reads as empty
    return status;
}

CResult CGame::ReadFile(const std::string& name)
{
    const std::string path = ResolveScenarioPath(name);
    CTokenStream stream;
    const CResult status = OpenScenarioFile(name, path, stream);
    if (status)
        Parse(stream, path);
    return status;
}

CResult CGame::OpenScenarioFile(const std::string& name, const std::string& path, CTokenStream& stream)
{
    // Only a regular file is a scenario (a folder would open and read as
    // nothing); its messages name it as it was given.
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error) && stream.OpenToRead(path.c_str(), name.c_str()))
        return CResult::Ok();
    return CResult::Failure("Couldn't open file:" + name + "\n");
}

void CGame::Load(CTokenStream& stream, const std::string& path, bool settle)
{
    InitIdentifiers({});
    ResetTradeAndCountries();
    CreateGlobalFlags();
    eventStore = std::make_unique<CEventStore>();
    GlobalData().eventStore = eventStore.get();
    LoadReligionDatabase();
    LoadProvinceDatabase();

    // A scenario without a header statement still has a header to save.
    CGlobalData& global = GlobalData();
    global.header = std::make_unique<CScenarioHeader>();

    Parse(stream, path);
    ClearTownNatives();
    if (settle) {
        MarkSelectableNationsMajor();
        CheckAfterLoad();
        Diplomacy().DeriveWarRelations();
    } else {
        Diplomacy().UpdateWarRelations();
    }
    // Only now are every owner and every centre known.
    TradeCentres().AssignAllProvinces();

    if (!global.header->wasRead) {
        const int startYear = global.startDate.year;
        const int endYear = global.endDate.year;
        global.header->startYear = startYear != 0 ? startYear : kDefaultStartYear;
        global.header->endYear = endYear != 0 ? endYear : kDefaultEndYear;
    }
    // Objects created from now on must not take an id the file already uses.
    RaiseGeneratorAboveUsedIdentifiers();
}

void CGame::Parse(CTokenStream& stream, const std::string& path)
{
    CIncludeScope scope(path.c_str());
    ParseFile(stream);
    stream.Close();
}

void CGame::Clear()
{
    CGlobalData& global = GlobalData();
    global.eventStore = nullptr;
    eventStore.reset();
    global.header.reset(); // with its selectable nations
    TradeCentres().Clear();
    DestroyGlobalFlags();
    global.ResetSingleFields();
    Diplomacy().Clear();
    // The countries go with their settlements; then no province keeps an
    // owner, a settlement, a flag or a date of this scenario. (The database
    // fields a scenario changed come back with the database load that every
    // Open starts from.)
    DestroyCountries();
    ClearProvinceScenarioStates();
    TearDownIdentifiers();
}

bool CGame::Save(const std::string& name)
{
    SetFileName(name);
    const std::string path = ResolveScenarioPath(name);
    CAtomicFile file(path);
    if (!file.IsReady()) {
        CriticalError("Couldn't open file:%s\n", name.c_str());
        return false;
    }
    // The whole text first, then one write: the file takes it at once.
    CScriptWriter out;
    WriteScenario(out);
    if (!file.Write(out.TakeText()) || !file.Commit()) {
        CriticalError("Couldn't write file:%s\n", name.c_str());
        return false;
    }
    return true;
}

// The provinces let go of the centres of trade along with their owners.
void CGame::ResetTradeAndCountries()
{
    TradeCentres().Clear();
    DestroyCountries();
    ClearProvinceTradeLinks();
}

// Every scenario starts from the database's values. A short or missing
// database was already refused at start-up; here it only costs defaults.
void CGame::LoadProvinceDatabase()
{
    ProvinceDatabase::Load();
}
