#include "world/Country.h"

#include "base/FixedText.h"
#include "base/Numbers.h"
#include "data/CountryTags.h"
#include "script/BlockReader.h"
#include "script/BoolValue.h"
#include "script/FloatValue.h"
#include "script/IntValue.h"
#include "script/KeywordTable.h"
#include "script/KeywordValue.h"
#include "script/ListValue.h"
#include "script/PairValue.h"
#include "script/StringValue.h"
#include "data/TagValue.h"
#include "script/IdentifierRegistry.h"
#include "world/Army.h"
#include "world/City.h"
#include "world/CountryTable.h"
#include "world/Fleet.h"
#include "world/HistoricalMonarch.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"
#include "world/TradingPost.h"

#include <algorithm>
#include <initializer_list>

CCountry::CCountry(int countryId)
{
    SetIdentifier(CIdentifier{kCountryIdentifierType, countryId});
    CopyBounded(tagText, CountryIdToTag(countryId));
    SetName(CountryName(countryId));
    relations.Prepare(this);
    technology.stability.SetLevel(CStabilityCategory::kMaxLevel);
}

CCountry::~CCountry()
{
    if (!provincesLetGo)
        ForgetCountryInProvinces(this);
    cities.DeleteAll();
    tradingPosts.DeleteAll();
}

namespace {

constexpr float kNewCityPopulation = 100.0f;
constexpr float kNewTradingPostLevel = 1.0f;

bool IsOutlaw(int countryId)
{
    return countryId >= 337 && countryId <= 339; // pirates, natives, rebels
}

// A province that a country's lists may name.
bool IsListedProvinceId(int id)
{
    return id >= 1 && IsProvinceId(id);
}

float ClampAgents(float value)
{
    return value >= CCountry::kMaxAgents ? CCountry::kMaxAgents : value < 0.0f ? 0.0f : value;
}

int* IntField(CCountry& c, int key)
{
    switch (key) {
    case KW_colonialattempts: return &c.colonialAttempts;
    case KW_whiteman: return &c.whiteman;
    case KW_cancelledloans: return &c.cancelledLoans;
    case KW_extendedloans: return &c.extendedLoans;
    case KW_revoltrisk: return &c.revoltRisk;
    case KW_badboy: return &c.badboy;
    case KW_dynamism: return &c.dynamism;
    case KW_loansize: return &c.loanSize;
    default: return nullptr;
    }
}

float* FloatField(CCountry& c, int key)
{
    switch (key) {
    case KW_treasury: return &c.treasury;
    case KW_inflation: return &c.inflation;
    case KW_manpower: return &c.manpower;
    case KW_revolt: return &c.revolt;
    case KW_beuraucracy: return &c.beuraucracy;
    case KW_landmaintenance: return &c.landMaintenance;
    case KW_navalmaintenance: return &c.navalMaintenance;
    case KW_income: return &c.income;
    default: return nullptr;
    }
}

// The agents, with the message a negative number gets.
float* AgentField(CCountry& c, int key, const char*& negativeMessage)
{
    switch (key) {
    case KW_colonists: negativeMessage = "Can't have negative colonists"; return &c.colonists;
    case KW_diplomats: negativeMessage = "Can't have negative diplomats"; return &c.diplomats;
    case KW_merchants: negativeMessage = "Can't have negative merchants"; return &c.merchants;
    case KW_missionaries: negativeMessage = "Can't have negative missionaries"; return &c.missionaries;
    default: return nullptr;
    }
}

// Makes the shares add up to 1: naval first, then the others in the order
// given, each limited to what is left; the treasury takes the remainder.
void NormalizeShares(float& naval, std::initializer_list<float*> others, float& treasury)
{
    if (naval > 1.0f)
        naval = 1.0f;
    float left = 1.0f - naval;
    for (float* share : others) {
        if (left < *share)
            *share = std::clamp(left, 0.0f, 1.0f);
        left -= *share;
    }
    treasury = std::clamp(left, 0.0f, 1.0f);
}

float* ShareField(CCountry& c, int key)
{
    switch (key) {
    case KW_navalpercentage: return &c.navalPercentage;
    case KW_landpercentage: return &c.landPercentage;
    case KW_tepercentage: return &c.tePercentage;
    case KW_pepercentage: return &c.pePercentage;
    case KW_stabilitypercentage: return &c.stabilityPercentage;
    case KW_treasurypercentage: return &c.treasuryPercentage;
    default: return nullptr;
    }
}

bool* FlagField(CCountry& c, int key)
{
    switch (key) {
    case KW_major: return &c.major;
    case KW_colonialnation: return &c.colonialNation;
    case KW_bank: return &c.bank;
    case KW_stock: return &c.stock;
    default: return nullptr;
    }
}

CDate* DateField(CCountry& c, int key)
{
    switch (key) {
    case KW_war: return &c.lastWar;
    case KW_changedreligion: return &c.religionChangeDate;
    case KW_lastbankruptcy: return &c.lastBankruptcy;
    case KW_lastpeace: return &c.lastPeace;
    case KW_revoltriskdate: return &c.revoltRiskDate;
    default: return nullptr;
    }
}

CKeptValue* MissionField(CCountry& c, int key)
{
    switch (key) {
    case KW_missiontype: return &c.missionType;
    case KW_missionareaname: return &c.missionAreaName;
    case KW_missionname: return &c.missionName;
    case KW_missionpercentage: return &c.missionPercentage;
    case KW_missionarea: return &c.missionArea;
    default: return nullptr;
    }
}

CObjectList<int>* ProvinceList(CCountry& c, int key, const char*& brokenMessage)
{
    switch (key) {
    case KW_knownprovinces: brokenMessage = "country.knownprovinces"; return &c.knownProvinces;
    case KW_ownedprovinces: brokenMessage = "country.ownedprovinces"; return &c.ownedProvinces;
    case KW_controlledprovinces: brokenMessage = "country.controlledprovinces"; return &c.controlledProvinces;
    case KW_nationalprovinces: brokenMessage = "country.nationalprovinces"; return &c.nationalProvinces;
    default: return nullptr;
    }
}

bool NoLeftCurly(CTokenStream& stream)
{
    if (stream.Value().type == TOKEN_LBRACE)
        return false;
    stream.ReportError("No Left curly");
    return true;
}

CListValue* ProvinceIdList(const CObjectList<int>& ids)
{
    auto* list = new CListValue;
    for (int id : ids)
        list->Add(new CIntValue(id));
    return list;
}

// One "TAG = date" pair per country id 1..339 whose date has a year.
CListValue* DateArray(const CDate* dates)
{
    auto* list = new CListValue;
    for (int id = 1; id < CCountry::kDateSlots; ++id) {
        if (dates[id].year > 0)
            list->Add(new CPairValue(new CTagValue(id), dates[id].ToTree()));
    }
    return list;
}

} // namespace

int CCountry::Read(CTokenStream& stream)
{
    bool vpSeen = false;
    const int result = ReadBlock(stream, [this, &vpSeen](CTokenStream& s) { return ReadField(s, vpSeen); });
    // A block cut short by the end of the file is finished as if it had
    // closed, so that what is saved reads back the same.
    ChooseCapital();
    NormalizeBudget();
    return result;
}

int CCountry::ReadField(CTokenStream& stream, bool& vpSeen)
{
    const CToken& value = stream.Value();
    const int key = stream.Key().type;
    const bool isNumber = value.type == TOKEN_NUMBER;
    if (int* field = IntField(*this, key)) {
        if (isNumber)
            *field = SaturatingAtoi(value.text);
        return 0;
    }
    if (float* field = FloatField(*this, key)) {
        if (isNumber)
            *field = SaturatingToFloat(LocaleFreeAtof(value.text));
        return 0;
    }
    const char* negativeMessage = nullptr;
    if (float* field = AgentField(*this, key, negativeMessage)) {
        if (isNumber)
            *field = SaturatingToFloat(LocaleFreeAtof(value.text));
        if (*field < 0.0f) {
            stream.ReportError(negativeMessage);
            return -2;
        }
        return 0;
    }
    if (float* field = ShareField(*this, key)) {
        if (isNumber)
            *field = std::clamp(SaturatingToFloat(LocaleFreeAtof(value.text)), 0.0f, 1.0f);
        return 0;
    }
    if (bool* field = FlagField(*this, key)) {
        if (value.type == KW_yes)
            *field = true;
        else if (value.type != KW_no)
            stream.ReportError("Illegal Argument");
        return 0;
    }
    if (CKeptValue* field = MissionField(*this, key))
        return field->Read(stream);
    if (CDate* field = DateField(*this, key)) {
        // A date given without a block is refused: the date reader would
        // take the country's own fields.
        if (value.type != TOKEN_LBRACE) {
            if (key != KW_changedreligion)
                stream.ReportError("No Left curly");
            return -2;
        }
        return field->Read(stream);
    }
    switch (key) {
    case KW_vp:
        if (isNumber) {
            vp = SaturatingToFloat(LocaleFreeAtof(value.text));
            if (!vpSeen)
                startVp = vp;
            vpSeen = true;
        }
        return 0;
    case KW_ai:
        if (value.type == TOKEN_STRING)
            CopyBounded(aiFile, value.text);
        else
            stream.ReportError("No filename");
        return 0;
    case KW_monarchtable:
    case KW_leadertable:
        if (value.type == TOKEN_LBRACE)
            return key == KW_monarchtable ? monarchTable.Read(stream) : leaderTable.Read(stream);
        if (value.type != TOKEN_STRING)
            stream.ReportError(key == KW_monarchtable ? "No filename" : "No filename ");
        return 0;
    case KW_knownprovinces:
    case KW_ownedprovinces:
    case KW_controlledprovinces:
    case KW_nationalprovinces:
        return NoLeftCurly(stream) ? -2 : ReadProvinceList(stream);
    case KW_diplomaticdates:
    case KW_wardates:
        return NoLeftCurly(stream) ? -2 : ReadDateArray(stream, key == KW_wardates ? warDates : diplomaticDates);
    default:
        return ReadSubRecord(stream);
    }
}

// The blocks of records the country owns, and the settlements.
int CCountry::ReadSubRecord(CTokenStream& stream)
{
    const int key = stream.Key().type;
    switch (key) {
    case KW_religion:
    case KW_ledger:
    case KW_policy:
    case KW_culture:
    case KW_technology:
    case KW_basevp:
    case KW_diplomacy:
    case KW_monarch:
    case KW_historicalmonarch:
    case KW_loan:
    case KW_city:
    case KW_tradingpost:
    case KW_landunit:
    case KW_navalunit:
        break;
    default:
        stream.ReportError("Country : Unexpected field");
        return -2;
    }
    if (NoLeftCurly(stream))
        return -2;
    switch (key) {
    case KW_religion: return religion.Read(stream);
    case KW_ledger: return ledger.Read(stream);
    case KW_policy: return policy.Read(stream);
    case KW_culture: return cultures.Read(stream);
    case KW_technology: return technology.Read(stream);
    case KW_basevp: return baseVp.Read(stream);
    case KW_diplomacy: return relations.Read(stream);
    case KW_monarch:
    case KW_historicalmonarch: return ReadMonarch(stream);
    case KW_landunit:
    case KW_navalunit:
        return ReadUnit(stream);
    case KW_loan: {
        auto* loan = new CLoan(Id());
        loans.Add(loan);
        return loan->Read(stream);
    }
    case KW_city: {
        auto* city = new CCity;
        cities.Add(city);
        const int result = city->Read(stream);
        if (city->capital)
            ChooseCapital();
        return result;
    }
    default: {
        auto* post = new CTradingPost;
        tradingPosts.Add(post);
        return post->Read(stream);
    }
    }
}

// A unit being raised waits off the map; any other stands where its block
// puts it.
int CCountry::ReadUnit(CTokenStream& stream)
{
    CUnit* unit = stream.Key().type == KW_landunit ? static_cast<CUnit*>(new CArmy(*this)) : new CFleet(*this);
    const int result = unit->Read(stream);
    if (unit->inDevelopment) {
        unitsInDevelopment.Add(unit);
    } else {
        units.Add(unit);
        unit->PlaceAt(unit->Location());
    }
    return result;
}

// A later ruler block replaces the current ruler whole.
int CCountry::ReadMonarch(CTokenStream& stream)
{
    const bool historical = stream.Key().type == KW_historicalmonarch;
    std::unique_ptr<CMonarch> read(historical ? new CHistoricalMonarch : new CMonarch);
    const int result = read->Read(stream);
    read->SetOwner(this);
    if (historical)
        read->leader.scheduled = true;
    monarch = std::move(read);
    return result;
}

// The ids are taken as far as the list could be read; an id that is no
// province is reported and left out, never used.
int CCountry::ReadProvinceList(CTokenStream& stream)
{
    const int key = stream.Key().type;
    const char* brokenMessage = nullptr;
    CObjectList<int>* list = ProvinceList(*this, key, brokenMessage);
    CObjectList<int> read;
    if (stream.ReadIntList(read) != 0)
        stream.ReportError(brokenMessage);
    for (int id : read) {
        if (!IsListedProvinceId(id)) {
            stream.ReportError("illegal province id");
            continue;
        }
        CProvince* province = GetProvince(id);
        switch (key) {
        case KW_ownedprovinces:
            TakeOwnership(id);
            break;
        case KW_controlledprovinces:
            province->SetController(this);
            province->MarkKnown(Id());
            break;
        case KW_knownprovinces:
            list->Add(id);
            province->MarkKnown(Id());
            break;
        default:
            list->Add(id);
            break;
        }
    }
    return 0;
}

// The province and the settlements standing in it come to this country.
void CCountry::TakeOwnership(int provinceId)
{
    CProvince* province = GetProvince(provinceId);
    CCountry* previous = province->owner;
    if (previous != nullptr && previous != this) {
        if (CCity* city = province->city) {
            const bool wasCapital = city->capital;
            city->capital = false;
            DetachCity(city);
            if (!cities.Contains(city))
                cities.Add(city);
            // The country that lost its capital city chooses another now, as
            // reading its saved block again would.
            if (wasCapital)
                previous->ChooseCapital();
        }
        if (CTradingPost* post = province->tradingPost) {
            DetachTradingPost(post);
            if (!tradingPosts.Contains(post))
                tradingPosts.Add(post);
        }
    }
    province->SetOwner(this);
    province->MarkKnown(Id());
}

// "TAG = { date }" pairs; an unknown tag keeps its date under id 0, which is
// never written.
int CCountry::ReadDateArray(CTokenStream& stream, CDate* dates)
{
    return ReadBlock(stream, [dates](CTokenStream& s) {
        if (s.Value().type != TOKEN_LBRACE) {
            s.ReportError("No Left curly");
            return -2;
        }
        return dates[TagToCountryId(s.Key().text)].Read(s);
    });
}

CListValue* CCountry::ToTree() const
{
    auto* list = new CListValue;
    const auto add = [list](int keyword, CValue* value) { list->Add(MakePair(keyword, value)); };
    const auto addInt = [&add](int keyword, int value) { add(keyword, new CIntValue(value)); };
    const auto addFloat = [&add](int keyword, float value) { add(keyword, new CFloatValue(value)); };
    const auto addBool = [&add](int keyword, bool value) { add(keyword, new CBoolValue(value)); };
    add(KW_tag, new CTagValue(Id()));
    add(KW_ai, new CStringValue(aiFile));
    add(KW_policy, policy.ToTree());
    add(KW_culture, cultures.ToTree());
    addInt(KW_badboy, badboy);
    addInt(KW_colonialattempts, colonialAttempts);
    addInt(KW_whiteman, whiteman);
    addBool(KW_colonialnation, colonialNation);
    addBool(KW_major, major);
    addBool(KW_bank, bank);
    addBool(KW_stock, stock);
    add(KW_ledger, ledger.ToTree());
    add(KW_basevp, baseVp.ToTree());
    addFloat(KW_vp, startVp);
    addFloat(KW_vp, vp);
    add(KW_lastbankruptcy, lastBankruptcy.ToTree());
    add(KW_war, lastWar.ToTree());
    add(KW_lastpeace, lastPeace.ToTree());
    addInt(KW_cancelledloans, cancelledLoans);
    addInt(KW_extendedloans, extendedLoans);
    addFloat(KW_treasury, treasury);
    addFloat(KW_income, income);
    addFloat(KW_inflation, inflation);
    addFloat(KW_beuraucracy, beuraucracy);
    addFloat(KW_revolt, revolt);
    addInt(KW_revoltrisk, revoltRisk);
    add(KW_revoltriskdate, revoltRiskDate.ToTree());
    addFloat(KW_manpower, manpower);
    addFloat(KW_landmaintenance, landMaintenance);
    addFloat(KW_navalmaintenance, navalMaintenance);
    // Shares written as they were held would read back to another remainder.
    const CBudgetShares budget = SavedBudget();
    addFloat(KW_navalpercentage, budget.naval);
    addFloat(KW_landpercentage, budget.land);
    addFloat(KW_tepercentage, budget.te);
    addFloat(KW_pepercentage, budget.pe);
    addFloat(KW_stabilitypercentage, budget.stability);
    addFloat(KW_treasurypercentage, budget.treasury);
    add(KW_religion, religion.ToTree());
    if (monarch)
        add(monarch->IsHistorical() ? KW_historicalmonarch : KW_monarch, monarch->ToTree());
    add(KW_diplomacy, relations.ToTree());
    add(KW_changedreligion, religionChangeDate.ToTree());
    add(KW_knownprovinces, ProvinceIdList(knownProvinces));
    add(KW_ownedprovinces, ProvinceIdList(ownedProvinces));
    add(KW_controlledprovinces, ProvinceIdList(controlledProvinces));
    add(KW_nationalprovinces, ProvinceIdList(nationalProvinces));
    for (const CLoan* loan : loans)
        add(KW_loan, loan->ToTree());
    for (const CCity* city : cities)
        add(KW_city, city->ToTree());
    for (const CTradingPost* post : tradingPosts)
        add(KW_tradingpost, post->ToTree());
    if (monarchTable.Count() > 0)
        add(KW_monarchtable, monarchTable.ToTree());
    if (leaderTable.Count() > 0)
        add(KW_leadertable, leaderTable.ToTree());
    // A carried army is written inside its fleet's block.
    for (const COwningList<CUnit>* unitList : {&units, &unitsInDevelopment}) {
        for (const CUnit* unit : *unitList) {
            if (unit->IsFleet())
                add(KW_navalunit, unit->ToTree());
            else if (unit->AsArmy()->carrier == nullptr)
                add(KW_landunit, unit->ToTree());
        }
    }
    add(KW_technology, technology.ToTree());
    add(KW_diplomaticdates, DateArray(diplomaticDates));
    add(KW_wardates, DateArray(warDates));
    missionType.AddTo(*list, KW_missiontype);
    missionAreaName.AddTo(*list, KW_missionareaname);
    missionName.AddTo(*list, KW_missionname);
    missionPercentage.AddTo(*list, KW_missionpercentage);
    missionArea.AddTo(*list, KW_missionarea);
    addFloat(KW_colonists, colonists);
    addFloat(KW_diplomats, diplomats);
    addFloat(KW_merchants, merchants);
    addFloat(KW_missionaries, missionaries);
    addInt(KW_dynamism, dynamism);
    addInt(KW_loansize, loanSize);
    return list;
}

void CCountry::ChooseCapital()
{
    capital = kNoCapital;
    for (const CCity* city : cities) {
        if (city->capital) {
            capital = city->location;
            return;
        }
    }
    CCity* strongest = nullptr;
    for (CCity* city : cities) {
        if (strongest == nullptr ||
            static_cast<int>(city->fortress.level) > static_cast<int>(strongest->fortress.level))
            strongest = city;
    }
    if (strongest != nullptr) {
        capital = strongest->location;
        strongest->capital = true;
    }
}

void CCountry::NormalizeBudget()
{
    NormalizeShares(navalPercentage, {&landPercentage, &stabilityPercentage, &tePercentage, &pePercentage},
                    treasuryPercentage);
}

CCountry::CBudgetShares CCountry::SavedBudget() const
{
    const auto readBack = [](float share) { return std::clamp(Fixed3ReadBack(share), 0.0f, 1.0f); };
    CBudgetShares saved{readBack(navalPercentage), readBack(landPercentage), readBack(tePercentage),
                        readBack(pePercentage),    readBack(stabilityPercentage), 0.0f};
    NormalizeShares(saved.naval, {&saved.land, &saved.stability, &saved.te, &saved.pe}, saved.treasury);
    return saved;
}

void CCountry::AddMissionaries(float amount)
{
    missionaries = ClampAgents(missionaries + amount);
}

void CCountry::AddMerchants(float amount)
{
    merchants = ClampAgents(merchants + amount);
}

void CCountry::AddColonists(float amount)
{
    colonists = ClampAgents(colonists + amount);
}

void CCountry::AddDiplomats(float amount)
{
    diplomats = ClampAgents(diplomats + amount);
}

float CCountry::GetInflation()
{
    if (inflation < 0.0f)
        inflation = 0.0f;
    return inflation;
}

CCity* CCountry::AddCity(int provinceId)
{
    CProvince* province = GetProvince(provinceId);
    if (province == nullptr || provinceId < 1 || !IsProvinceId(provinceId))
        return nullptr;
    auto* city = new CCity;
    city->population = kNewCityPopulation;
    CopyBounded(city->name, province->cityName);
    city->SetLocation(provinceId);
    cities.Add(city);
    province->SetController(this);
    province->SetOwner(this);
    UpdateControlOfAllCountries();
    if (province->portSeaZone != 0) {
        if (CProvince* sea = GetProvince(province->portSeaZone))
            sea->MarkKnown(Id());
    }
    return city;
}

CTradingPost* CCountry::AddTradingPost(int provinceId)
{
    CProvince* province = GetProvince(provinceId);
    if (province == nullptr || provinceId < 1 || !IsProvinceId(provinceId))
        return nullptr;
    auto* post = new CTradingPost;
    post->level = kNewTradingPostLevel;
    province->SetController(this);
    province->SetOwner(this);
    post->SetLocation(provinceId);
    tradingPosts.Add(post);
    UpdateControlOfAllCountries();
    return post;
}

void CCountry::UpdateControl()
{
    for (int provinceId : ownedProvinces) {
        CProvince* province = GetProvince(provinceId);
        if (province == nullptr || province->controller == nullptr || province->controller == this)
            continue;
        const int controllerId = province->controller->Id();
        if (IsRealCountry(controllerId) && !IsHostileTo(controllerId))
            province->SetController(this);
    }
}

bool CCountry::IsHostileTo(int countryId) const
{
    if (countryId == Id())
        return false;
    return IsOutlaw(countryId) || IsOutlaw(Id()) || relations.IsAtWarWith(countryId);
}

bool IsRealCountry(int countryId)
{
    return countryId != 0 && countryId != 80 && !(countryId >= 335 && countryId <= 339);
}

void UpdateControlOfAllCountries()
{
    for (int id = 0; id < kCountrySlotCount; ++id) {
        if (CCountry* country = GetCountry(id))
            country->UpdateControl();
    }
}

namespace {

constexpr float kNewUnitMorale = 0.5f;
// The country whose AI script is not the default one.
constexpr int kHollandAiCountryId = 4;

// Readies a unit the units page creates: it lands in the country's active
// list at once.
template <class Unit>
Unit* AddNewUnit(CCountry& country, int provinceId, const char* name)
{
    if (!IsProvinceId(provinceId))
        return nullptr;
    auto* unit = new Unit(country);
    unit->SetIdentifier(
        NewIdentifierOfType(static_cast<std::uint16_t>(CUnit::kPageIdentifierTypeBase + country.Id())));
    unit->SetName(name);
    unit->morale = kNewUnitMorale;
    unit->inDevelopment = false;
    country.units.Add(unit);
    unit->PlaceAt(provinceId);
    return unit;
}

} // namespace

CArmy* CCountry::CreateArmy(int provinceId)
{
    return AddNewUnit<CArmy>(*this, provinceId, "New Army");
}

CFleet* CCountry::CreateFleet(int provinceId)
{
    return AddNewUnit<CFleet>(*this, provinceId, "New Fleet");
}

bool CCountry::HoldsUnit(const CUnit* unit) const
{
    CUnit* item = const_cast<CUnit*>(unit);
    return unit != nullptr && (units.Contains(item) || unitsInDevelopment.Contains(item));
}

bool CCountry::MoveUnit(CUnit* unit, int provinceId)
{
    return HoldsUnit(unit) && unit->PlaceAt(provinceId);
}

bool CCountry::RenameUnit(CUnit* unit, const char* newName)
{
    if (!HoldsUnit(unit))
        return false;
    unit->SetName(newName);
    for (char* c = unit->name; *c != '\0'; ++c) {
        if (*c == '"')
            *c = '\'';
    }
    return true;
}

bool CCountry::DeleteUnit(const CIdentifier& unitIdentifier)
{
    return DeleteUnit(dynamic_cast<CUnit*>(FindTracked(unitIdentifier)));
}

bool CCountry::DeleteUnit(CUnit* unit)
{
    if (!HoldsUnit(unit))
        return false;
    if (CFleet* fleet = unit->AsFleet()) {
        // A carried army of another country is only put ashore.
        while (!fleet->carriedArmies.IsEmpty()) {
            CArmy* army = fleet->carriedArmies.Head()->item;
            if (!DeleteUnit(army))
                fleet->UnloadArmy(army);
        }
    }
    units.Remove(unit);
    unitsInDevelopment.Remove(unit);
    delete unit; // an army leaves its carrier, the unit its registry
    return true;
}

void CCountry::SetDefaultAiFile()
{
    if (Id() == kHollandAiCountryId)
        CopyBounded(aiFile, "holland.ai");
}

void CCountry::ForgetCountry(int otherId)
{
    CRelation* relation = relations.Entry(otherId);
    if (relation == nullptr)
        return;
    relation->Forget();
    diplomaticDates[otherId] = CDate();
    warDates[otherId] = CDate();
}
