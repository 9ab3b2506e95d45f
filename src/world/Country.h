#pragma once

#include "base/ObjectList.h"
#include "base/OwningList.h"
#include "script/Date.h"
#include "script/IdentifiedObject.h"
#include "script/KeptValue.h"
#include "script/NamedObject.h"
#include "world/BaseVp.h"
#include "world/CountryCultures.h"
#include "world/DomesticPolicy.h"
#include "world/LeaderTable.h"
#include "world/Ledger.h"
#include "world/Loan.h"
#include "world/Monarch.h"
#include "world/MonarchTable.h"
#include "world/Relations.h"
#include "world/ReligionInfo.h"
#include "world/Technology.h"
#include "world/Unit.h"

#include <memory>

class CArmy;
class CCity;
class CListValue;
class CTokenStream;
class CFleet;
class CTradingPost;
class CUnit;

// A country of the scenario, identified by {3, country id}: its finances,
// budget, religion, province lists and settlements (which the province
// records keep in step with), and the records it owns (relations, rulers and
// leaders, technology, policy, cultures, ledger and loans). Its name is the
// translated name of its tag.
class CCountry : public CIdentifiedObject, public CNamedObject {
public:
    static constexpr int kDateSlots = 340; // one per country id
    static constexpr std::size_t kAiFileSize = 256;
    static constexpr float kMaxAgents = 6.0f;
    // The capital of a country whose cities name none and give no fortress
    // to choose by.
    static constexpr int kNoCapital = 399;

    explicit CCountry(int countryId);
    // Destroys the settlements and everything else it owns, and provinces
    // owned or controlled by the country lose it.
    ~CCountry() override;

    int Id() const { return identifier.id; }

    // Set when the provinces have already let go of the country (the whole
    // table goes at once), so that its destructor need not look again.
    bool provincesLetGo = false;

    // The fields of a country block after its tag, up to and including the
    // closing brace: 0 there, -1 at the end of the file. A refused field is
    // reported and passed over with its value, and reading goes on with the
    // next field. Ends with ChooseCapital and NormalizeBudget.
    int Read(CTokenStream& stream) override;
    // Every field in the file's order.
    CListValue* ToTree() const;

    // The capital: the province of the city marked as capital, else of the
    // city with the strongest fortress (the earlier on a tie), which is
    // marked then; kNoCapital without cities.
    void ChooseCapital();
    // Makes the six budget shares add up to 1, taking naval, land,
    // stability, trade efficiency and production efficiency in this order,
    // each limited to what is left; the treasury takes the remainder.
    void NormalizeBudget();
    // The budget shares as saving writes them: each as the next opening will
    // read it (three decimals, held to 0..1), then normalised as reading
    // does, so that the saved shares read back to themselves.
    struct CBudgetShares {
        float naval, land, te, pe, stability, treasury;
    };
    CBudgetShares SavedBudget() const;

    // Agents: the amount is added, then the number held to 0..6.
    void AddMissionaries(float amount);
    void AddMerchants(float amount);
    void AddColonists(float amount);
    void AddDiplomats(float amount);
    void AddTreasury(float amount) { treasury += amount; }
    // The inflation, never below 0 (a negative one is set to 0).
    float GetInflation();

    // The editor's pages give the country a settlement in province p: a city
    // of population 100 named after the province's city name, or a trading
    // post of level 1. The country takes control and ownership of p, and
    // every country's control is brought up to date. Null for a province id
    // outside the map.
    CCity* AddCity(int provinceId);
    CTradingPost* AddTradingPost(int provinceId);

    // Takes back control of owned provinces that a country which is neither
    // hostile nor a pseudo-country controls.
    void UpdateControl();
    // Every country is hostile to pirates, natives and rebels and they to
    // every country; otherwise the at-war mark of the relation decides.
    bool IsHostileTo(int countryId) const;

    char tagText[256] = {};
    bool major = false;
    bool colonialNation = false;
    CReligionInfo religion;
    char aiFile[kAiFileSize] = "default.ai";
    int dynamism = 0;
    CDate lastPeace;
    CDate diplomaticDates[kDateSlots];
    CDate warDates[kDateSlots];
    CDate lastWar;
    int badboy = 0;
    int colonialAttempts = 0;
    int whiteman = 0;
    float revolt = 0.0f;
    float treasury = 0.0f;
    float inflation = 0.0f;
    float income = 0.0f;
    float merchants = 0.0f;
    float missionaries = 0.0f;
    float colonists = 0.0f;
    float diplomats = 0.0f;
    CDate lastBankruptcy;
    int extendedLoans = 0;
    float navalPercentage = 0.2f;
    float landPercentage = 0.2f;
    float pePercentage = 0.2f;
    float tePercentage = 0.2f;
    float stabilityPercentage = 0.0f;
    float treasuryPercentage = 0.2f;
    int cancelledLoans = 0;
    float manpower = 10.0f;
    float beuraucracy = 1.0f;
    int loanSize = 200;
    bool bank = false;
    bool stock = false;
    int revoltRisk = 0;
    CDate revoltRiskDate;
    float landMaintenance = 1.0f;
    float navalMaintenance = 1.0f;
    int capital = 0;
    float vp = 0.0f;
    float startVp = 0.0f;
    CBaseVp baseVp;
    CDate religionChangeDate;
    // The AI's mission fields: the editor gives them no meaning and keeps
    // them as the file wrote them.
    CKeptValue missionType;
    CKeptValue missionAreaName;
    CKeptValue missionName;
    CKeptValue missionPercentage;
    CKeptValue missionArea;

    COwningList<CCity> cities;
    COwningList<CTradingPost> tradingPosts;
    // Province ids, in the order they were added.
    CObjectList<int> ownedProvinces;
    CObjectList<int> knownProvinces;
    CObjectList<int> controlledProvinces;
    CObjectList<int> nationalProvinces;

    CRelations relations;
    CTechnology technology;
    CDomesticPolicy policy;
    CCountryCultures cultures;
    CLedger ledger;
    COwningList<CLoan> loans;
    // The current ruler; null when the scenario names none.
    std::unique_ptr<CMonarch> monarch;
    CMonarchTable monarchTable{this};
    CLeaderTable leaderTable{this};

    // The units page's operations. A new army or fleet stands in the
    // province (0 for none), is named "New Army" or "New Fleet", has morale
    // 0.5 and no troops, is active (not in development) and takes an
    // identifier of the country's own type; null, with nothing created, for
    // a province id outside the map.
    CArmy* CreateArmy(int provinceId);
    CFleet* CreateFleet(int provinceId);
    // Moves or renames a unit of this country; false for any other unit and
    // for a province id outside the map. A move changes the unit's location
    // and nothing else: a carried army stays aboard its fleet (and is saved
    // inside it), and a fleet's armies keep their own locations. A quote in
    // the new name becomes an apostrophe, since it would end the saved
    // string early.
    bool MoveUnit(CUnit* unit, int provinceId);
    bool RenameUnit(CUnit* unit, const char* newName);
    // Destroys the unit of this country that the identifier names: a fleet's
    // carried armies go first, an army leaves the fleet that carries it.
    // False when the identifier names no unit of this country.
    bool DeleteUnit(const CIdentifier& unitIdentifier);
    bool DeleteUnit(CUnit* unit);
    bool HoldsUnit(const CUnit* unit) const;

    // Another country leaving the scenario: this country's relation record
    // about it and its diplomatic and war dates with it are cleared.
    void ForgetCountry(int otherId);

    // The AI script a country without an "ai" setting gets.
    void SetDefaultAiFile();

    // Active units, and units being raised (not on the map). The country
    // owns both.
    COwningList<CUnit> units;
    COwningList<CUnit> unitsInDevelopment;

private:
    int ReadField(CTokenStream& stream, bool& vpSeen);
    int ReadSubRecord(CTokenStream& stream);
    int ReadMonarch(CTokenStream& stream);
    int ReadUnit(CTokenStream& stream);
    int ReadProvinceList(CTokenStream& stream);
    int ReadDateArray(CTokenStream& stream, CDate* dates);
    void TakeOwnership(int provinceId);
};

// False for no country (0) and the pseudo-countries 80 and 335 to 339.
bool IsRealCountry(int countryId);

// UpdateControl on every country of the table.
void UpdateControlOfAllCountries();
