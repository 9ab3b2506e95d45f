/*
 * Reads the globaldata block into the one shared instance and builds the tree that saves it again.
 * Each statement goes by its keyword to a plain field, to the flags record, to the diplomacy lists
 * or to the religion values, so much of what is read here is stored elsewhere. ToTree gathers it
 * back from those same places. Flags and progress need the record that CreateGlobalFlags makes
 * before reading starts; without one their lists are parsed and dropped.
 */
#include "document/GlobalData.h"

#include "data/CountryTags.h"
#include "data/ReligionDatabase.h"
#include "base/Numbers.h"
#include "script/BlockReader.h"
#include "script/DiagnosticSubject.h"
#include "script/BoolValue.h"
#include "script/FloatValue.h"
#include "document/GlobalFlags.h"
#include "world/Diplomacy.h"
#include "data/TagValue.h"
#include "script/IdentifierValue.h"
#include "script/IntValue.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "script/PairValue.h"
#include "document/ScenarioHeader.h"

namespace {

// The religions whose leading country the global data holds, by keyword and
// religion value, in the order they are written.
struct CReligionLeaderKey {
    int keyword;
    int religion;
};
// Reading, resetting, forgetting a country and saving all loop over this table, so a new row takes
// effect in all four.
const CReligionLeaderKey kReligionLeaders[] = {
    {KW_protestant, 0}, {KW_catholic, 3}, {KW_orthodox, 4}, {KW_sunni, 5}, {KW_shiite, 6},
};

const CDate kDefaultDate;

// The list holds the indices of the flags that are set: { 2 9 } sets flag 2 and drops 9, because
// kCount is 7. Flags are only raised here, so a second list adds to the first, and clearing them
// takes a fresh record.
int ReadFlags(CTokenStream& stream)
{
    CObjectList<int> numbers;
    // The type test comes first, so no list is read from a value that does not open with a brace.
    if (stream.Value().type != TOKEN_LBRACE || stream.ReadIntList(numbers) != 0) {
        stream.ReportError("Global flags - No left curly brace");
        return -2; // the rest of a broken list is passed over
    }
    if (CGlobalFlags* record = GlobalFlags()) {
        for (int n : numbers) {
            if (n >= 0 && n < CGlobalFlags::kCount)
                record->flags[n] = true;
        }
    }
    return 0;
}

// Values go by position, unlike the indices of the flags list. Those past the seventh are dropped,
// a shorter list leaves the remaining entries as they were, and 150 is stored as 101, the cap.
int ReadProgress(CTokenStream& stream)
{
    CObjectList<float> values;
    if (stream.Value().type != TOKEN_LBRACE || stream.ReadFloatList(values) != 0) {
        stream.ReportError("Global progress - No left curly brace");
        return -2;
    }
    if (CGlobalFlags* record = GlobalFlags()) {
        int i = 0;
        for (float value : values) {
            if (i >= CGlobalFlags::kCount)
                break;
            record->progress[i++] = value > CGlobalFlags::kProgressCap ? CGlobalFlags::kProgressCap : value;
        }
    }
    return 0;
}

} // namespace

CGlobalData::CGlobalData() = default;
CGlobalData::~CGlobalData() = default;

CGlobalData& GlobalData()
{
    // Built on the first call and kept until the program ends, so references to it outlive each
    // scenario.
    static CGlobalData data;
    return data;
}

void CGlobalData::Init()
{
    emperor = 3;
    dutch = false;
    header = std::make_unique<CScenarioHeader>();
}

void CGlobalData::Release()
{
    header.reset();
}

// Leaves the header and the eventStore pointer alone; CGame::Clear resets those two itself.
void CGlobalData::ResetSingleFields()
{
    emperor = 3;
    dutch = false;
    startDate = kDefaultDate;
    endDate = kDefaultDate;
    discoveries = CDiscoveries();
    establishments = CEstablishments();
    for (const CReligionLeaderKey& leader : kReligionLeaders)
        SetReligionValue(leader.religion, 0.0f);
}

int CGlobalData::Read(CTokenStream& stream)
{
    return ReadBlock(stream, [this](CTokenStream& s) {
        const CToken& value = s.Value();
        const int key = s.Key().type;
        for (const CReligionLeaderKey& leader : kReligionLeaders) {
            if (key == leader.keyword) {
                // An unknown tag gives id 0, which here means no leader, so it clears the entry
                // without a report. The emperor statement below treats the same 0 as an error.
                SetReligionValue(leader.religion, static_cast<float>(TagToCountryId(value.text)));
                return 0;
            }
        }
        switch (key) {
        // Accepted so that they raise no report, but not kept: ToTree does not write them.
        case KW_name:
        case KW_desc:
            return 0;
        case KW_startdate:
        case KW_enddate:
            if (value.type != TOKEN_LBRACE) {
                s.ReportError("No Left Curly");
                return 0;
            }
            // The conditional yields a reference to the member, so Read fills the chosen date
            // itself and not a copy.
            return (key == KW_startdate ? startDate : endDate).Read(s);
        case KW_emperor: {
            // An unknown tag names no country: the statement is refused and
            // the emperor stays as it was.
            const int countryId = TagToCountryId(value.text);
            if (countryId == 0)
                s.ReportError("Illegal Argument");
            else
                emperor = countryId;
            return 0;
        }
        case KW_discoveries:
        case KW_establishments:
            if (value.type != TOKEN_LBRACE) {
                s.ReportError("No Left Curly");
                return 0;
            }
            return key == KW_discoveries ? discoveries.Read(s) : establishments.Read(s);
        case KW_alliance:
        case KW_war:
            if (value.type != TOKEN_LBRACE) {
                s.ReportError("No Left Curly");
                return 0;
            }
            return s.Key().type == KW_alliance ? ReadAlliance(s) : ReadWar(s);
        case KW_flags:
            return ReadFlags(s);
        case KW_progress:
            return ReadProgress(s);
        case KW_dutch:
            if (value.type == KW_yes)
                dutch = true;
            else if (value.type != KW_no)
                s.ReportError("Illegal Argument");
            return 0;
        default:
            s.ReportError("Globals : Unexpected field");
            return -2;
        }
    });
}

// The alliance joins the diplomacy list before its block is read, so it stays listed whatever Read
// answers. Init gets the start date as read so far, which is why startdate has to stand ahead of
// the treaties; ToTree writes it first.
int CGlobalData::ReadAlliance(CTokenStream& stream) const
{
    CDiagnosticSubject about; // the treaty, once its block has given its identifier
    auto* alliance = new CAlliance;
    alliance->Init(startDate);
    Diplomacy().AddAlliance(alliance);
    const int result = alliance->Read(stream);
    if (alliance->type != ALLIANCE_NONE)
        about.About(CJumpTarget::Treaty(alliance->identifier, alliance->type));
    return result;
}

// The at-war marks are set once the whole scenario has been read.
int CGlobalData::ReadWar(CTokenStream& stream) const
{
    CDiagnosticSubject about;
    auto* war = new CWar;
    Diplomacy().wars.Add(war);
    const int result = war->Read(stream, startDate);
    about.About(CJumpTarget::Treaty(war->identifier, ALLIANCE_WAR_SIDE));
    return result;
}

// Leader ids are kept as floats and converted back for the comparison. If country 12 leads the
// catholics, forgetting 12 stores 0, and ToTree then writes no catholic statement.
void CGlobalData::ForgetCountry(int countryId)
{
    for (const CReligionLeaderKey& leader : kReligionLeaders) {
        if (SaturatingToInt(GetReligionValue(leader.religion)) == countryId)
            SetReligionValue(leader.religion, 0.0f);
    }
}

CListValue* CGlobalData::ToTree() const
{
    auto* list = new CListValue;
    list->Add(MakePair(KW_startdate, startDate.ToTree()));
    list->Add(MakePair(KW_enddate, endDate.ToTree()));
    list->Add(MakePair(KW_emperor, new CTagValue(emperor)));
    list->Add(MakePair(KW_discoveries, discoveries.ToTree()));
    list->Add(MakePair(KW_establishments, establishments.ToTree()));

    for (const CAlliance* alliance : Diplomacy().alliances)
        list->Add(MakePair(KW_alliance, alliance->ToTree()));
    for (const CWar* war : Diplomacy().wars)
        list->Add(MakePair(KW_war, war->ToTree()));

    const CGlobalFlags* record = GlobalFlags();
    auto* flags = new CListValue;
    for (int i = 0; record != nullptr && i < CGlobalFlags::kCount; ++i) {
        // Asks IsSet and not the raw array, so what is saved for flag 0 follows its extra
        // conditions.
        if (record->IsSet(i))
            flags->Add(new CIntValue(i));
    }
    // Without a set flag the statement is left out, and the list, which no pair has taken, must be
    // deleted here.
    if (flags->Count() > 0)
        list->Add(MakePair(KW_flags, flags));
    else
        delete flags;

    // All seven values are written, zeros included, because ReadProgress assigns them by position;
    // leaving one out would shift those after it.
    auto* progress = new CListValue;
    for (int i = 0; i < CGlobalFlags::kCount; ++i)
        progress->Add(new CFloatValue(record != nullptr ? record->progress[i] : 0.0f));
    list->Add(MakePair(KW_progress, progress));
    list->Add(MakePair(KW_dutch, new CBoolValue(dutch)));

    for (const CReligionLeaderKey& leader : kReligionLeaders) {
        const int countryId = SaturatingToInt(GetReligionValue(leader.religion));
        if (countryId != 0)
            list->Add(MakePair(leader.keyword, new CTagValue(countryId)));
    }
    return list;
}
