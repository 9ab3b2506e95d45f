/*
 * Fills a country from its block in a scenario or saved file. ReadBlock hands the fields to
 * ReadField, which tries lookups that map a key to a member, grouped by value type, then a switch
 * for special cases, and last ReadSubRecord for nested records. Refused fields give -2, and nested
 * readers pass their own result up. Values that depend on several fields, the capital and the
 * budget shares, are settled once more after the block ends.
 */
#include "world/Country.h"

#include "base/FixedText.h"
#include "base/Numbers.h"
#include "data/CountryTags.h"
#include "script/BlockReader.h"
#include "script/DateField.h"
#include "script/KeywordTable.h"
#include "world/City.h"
#include "world/HistoricalMonarch.h"
#include "world/TradingPost.h"

#include <algorithm>

namespace {

// This lookup and the ones after it answer null for a key of another kind, which sends ReadField
// on to the next one. A new plain field needs its key here and a matching line in ToTree, or it is
// not saved.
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
    // The message is set only together with a field, so the caller may use it only when the result
    // is not null.
    switch (key) {
    case KW_colonists: negativeMessage = "Can't have negative colonists"; return &c.colonists;
    case KW_diplomats: negativeMessage = "Can't have negative diplomats"; return &c.diplomats;
    case KW_merchants: negativeMessage = "Can't have negative merchants"; return &c.merchants;
    case KW_missionaries: negativeMessage = "Can't have negative missionaries"; return &c.missionaries;
    default: return nullptr;
    }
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

// True means the brace is missing and has been reported; callers then refuse the field without
// starting a block reader, which would run on into the country's own fields.
bool NoLeftCurly(CTokenStream& stream)
{
    if (stream.Value().type == TOKEN_LBRACE)
        return false;
    stream.ReportError("No Left curly");
    return true;
}

} // namespace

int CCountry::Read(CTokenStream& stream)
{
    // Lives for one block, so the first vp of each country block counts as its start value again.
    bool vpSeen = false;
    const int result = ReadBlock(stream, [this, &vpSeen](CTokenStream& s) { return ReadField(s, vpSeen); });
    // A block cut short by the end of the file is finished as if it had
    // closed, so that what is saved reads back the same.
    ChooseCapital();
    // Waits for the end because the shares arrive as separate fields in any order. The treasury
    // share read from the file is replaced here by whatever the other shares leave.
    NormalizeBudget();
    return result;
}

int CCountry::ReadField(CTokenStream& stream, bool& vpSeen)
{
    const CToken& value = stream.Value();
    const int key = stream.Key().type;
    const bool isNumber = value.type == TOKEN_NUMBER;
    if (int* field = IntField(*this, key)) {
        // A value that is no number leaves the field as it was and is not reported; the float
        // fields below do the same.
        if (isNumber)
            *field = SaturatingAtoi(value.text);
        return 0;
    }
    if (float* field = FloatField(*this, key)) {
        if (isNumber)
            *field = TextToFloat(value.text);
        return 0;
    }
    const char* negativeMessage = nullptr;
    if (float* field = AgentField(*this, key, negativeMessage)) {
        if (isNumber)
            *field = TextToFloat(value.text);
        if (*field < 0.0f) {
            stream.ReportError(negativeMessage);
            return -2;
        }
        return 0;
    }
    if (float* field = ShareField(*this, key)) {
        // Limits each share alone, so 1.4 becomes 1. The sum can still pass 1 until
        // NormalizeBudget runs.
        if (isNumber)
            *field = std::clamp(TextToFloat(value.text), 0.0f, 1.0f);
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
            // A changedreligion without a block is refused like the other dates, but without a
            // message.
            if (key != KW_changedreligion)
                stream.ReportError("No Left curly");
            return -2;
        }
        return field->Read(stream);
    }
    switch (key) {
    case KW_vp:
        if (isNumber) {
            vp = TextToFloat(value.text);
            // ToTree writes vp twice, start value first. Reading 10 and then 25 gives startVp 10
            // and vp 25; a single vp sets both.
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
        // Both tables may be given as a block, which is read, or as a quoted name, which is
        // accepted without reading a table. Anything else is reported, yet still answers 0.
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
        // Keys that none of the cases above know end up here, so ReadSubRecord is also where an
        // unknown field gets its error.
        return ReadSubRecord(stream);
    }
}

// The blocks of records the country owns, and the settlements.
int CCountry::ReadSubRecord(CTokenStream& stream)
{
    const int key = stream.Key().type;
    // The key is checked before the brace, so an unknown field is reported as unexpected whatever
    // its value is, and no record is created for it. A new record key must be added to this switch
    // and to the one below.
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
        // The loan joins the list before its block is read, so a read that fails halfway still
        // leaves it held by the country. Cities and trading posts follow the same order.
        auto* loan = new CLoan(Id());
        loans.Add(loan);
        return loan->Read(stream);
    }
    case KW_city: {
        auto* city = new CCity;
        cities.Add(city);
        const int result = city->Read(stream);
        // The flag is known only after the block has been read. ChooseCapital goes by list order,
        // so when two cities are flagged, the one read first stays the capital.
        if (city->capital)
            ChooseCapital();
        return result;
    }
    // Only tradingpost can arrive here, because the first switch has turned away every key without
    // a case of its own.
    default: {
        auto* post = new CTradingPost;
        tradingPosts.Add(post);
        return post->Read(stream);
    }
    }
}

// A later ruler block replaces the current ruler whole.
int CCountry::ReadMonarch(CTokenStream& stream)
{
    // Taken before the ruler's block is read, since that moves the stream past this key.
    const bool historical = stream.Key().type == KW_historicalmonarch;
    std::unique_ptr<CMonarch> read(historical ? new CHistoricalMonarch : new CMonarch);
    const int result = read->Read(stream);
    read->SetOwner(this);
    if (historical)
        read->leader.scheduled = true;
    // The previous ruler stays in place until the new block has been read. The new one then takes
    // over even if its reader answered an error, which is still passed up.
    monarch = std::move(read);
    return result;
}

// "TAG = { date }" pairs; an unknown tag keeps its date under id 0, which is
// never written.
int CCountry::ReadDateArray(CTokenStream& stream, CDate* dates)
{
    // The tag of each pair picks the slot in the caller's array, so a tag given twice reads into
    // the same date. The array must have a slot for every id TagToCountryId can give.
    return ReadBlock(stream, [dates](CTokenStream& s) {
        return ReadDateField(s, dates[TagToCountryId(s.Key().text)], "No Left curly");
    });
}
