#include "world/Unit.h"

#include "base/Numbers.h"
#include "script/BlockReader.h"
#include "script/BoolValue.h"
#include "script/DateField.h"
#include "script/FloatValue.h"
#include "script/IdentifierRegistry.h"
#include "script/IdentifierValue.h"
#include "script/IntValue.h"
#include "script/KeywordTable.h"
#include "script/KeywordValue.h"
#include "script/ListValue.h"
#include "script/PairValue.h"
#include "script/StringValue.h"
#include "world/Country.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"
#include "world/ScenarioStartDate.h"

namespace {

// A province a unit may stand in or pass through, as a file names it.
bool IsUnitProvinceId(int id)
{
    return id >= 1 && IsProvinceId(id);
}

} // namespace

CUnit::CUnit(CCountry& ownerCountry) : owner(&ownerCountry)
{
    // The default leader stands in as commander while no leader is attached, so it needs the owner
    // from the start.
    defaultLeader.SetOwner(owner);
}

CUnit::~CUnit()
{
    // The links go first, so that the owned leaders' destructors do not come
    // back to a unit that is half gone.
    for (CLeader* leader : leaders)
        leader->SetAssignedUnit(nullptr);
    // This only drops the entries: leaders the unit does not own live on unassigned, and the next
    // line destroys the owned ones.
    leaders.RemoveAll();
    ownedLeaders.DeleteAll();
}

// Province 0 is accepted here, though not from a file, and means that the unit stands nowhere:
// Province then answers null.
bool CUnit::SetLocation(int provinceId)
{
    if (!IsProvinceId(provinceId))
        return false;
    location = provinceId;
    return true;
}

CProvince* CUnit::Province() const
{
    return location != 0 ? GetProvince(location) : nullptr;
}

int CUnit::Read(CTokenStream& stream)
{
    // Reset because a block without a "development" statement means no, and ReadField stores only
    // a yes.
    inDevelopment = false;
    // Gathered aside and set once after the block, so a block without a legal location leaves the
    // unit at 0, wherever it stood before.
    int readLocation = 0;
    const int result =
        ReadBlock(stream, [this, &readLocation](CTokenStream& s) { return ReadField(s, readLocation); });
    // A block cut short by the end of the file is finished as if it had
    // closed, so that what is saved reads back the same.
    if (identifier.IsNull()) {
        // An identifier is made up only after the whole block, since the "id" statement may stand
        // anywhere in it.
        CIdentifier generated = NewIdentifier();
        generated.type = kFirstDynamicIdentifierType;
        SetIdentifier(generated);
    }
    SetLocation(readLocation);
    return result;
}

int CUnit::ReadField(CTokenStream& stream, int& readLocation)
{
    int result = 0;
    if (ReadOwnField(stream, result))
        return result;
    const CToken& value = stream.Value();
    switch (stream.Key().type) {
    case KW_name:
        if (value.type == TOKEN_STRING)
            SetName(value.text);
        return 0;
    case KW_location:
        if (value.type == TOKEN_NUMBER) {
            const int id = SaturatingAtoi(value.text);
            if (!IsUnitProvinceId(id)) {
                stream.ReportError("illegal province id");
                return -2;
            }
            readLocation = id;
        }
        return 0;
    case KW_morale:
        morale = TextToFloat(value.text);
        return 0;
    case KW_date:
        return ReadDateField(stream, date);
    case KW_development:
        if (value.type == KW_yes) {
            inDevelopment = true;
        } else if (value.type != KW_no) {
            stream.ReportError("Illegal Argument");
            return -2;
        }
        return 0;
    case KW_leader:
        return ReadLeader(stream, new CLeader);
    case KW_historicalleader:
        return ReadLeader(stream, new CHistoricalLeader);
    case KW_movement:
        return ReadPath(stream);
    case KW_movetime:
        ReadMoveTime(stream);
        return 0;
    case KW_id:
        ReadIdentifierField(stream, *this);
        return 0;
    default:
        return 0;
    }
}

// Takes over the new leader in every case: it is deleted when no block follows, otherwise attached
// as owned. A leader whose block was cut short is attached too, and its result is passed on.
int CUnit::ReadLeader(CTokenStream& stream, CLeader* leader)
{
    if (stream.Value().type != TOKEN_LBRACE) {
        delete leader;
        stream.ReportError("No left curly");
        return -2;
    }
    const int result = leader->Read(stream);
    leader->SetOwner(owner);
    if (leader->IsHistorical())
        leader->scheduled = true;
    // The unit keeps the very leader it read, historical ones too, and
    // destroys it with itself.
    AttachLeader(leader, true);
    return result;
}

int CUnit::ReadPath(CTokenStream& stream)
{
    if (stream.Value().type != TOKEN_LBRACE) {
        stream.ReportError("No left curly");
        return -2;
    }
    CObjectList<int> read;
    // A broken list keeps what came before the break; the block reader
    // passes over the rest.
    const int result = stream.ReadIntList(read);
    // The new list replaces the old path, so of several "movement" blocks the last one counts.
    path.RemoveAll();
    // Illegal ids are dropped one by one but reported once for the whole list: 12, 0, 15 leaves
    // the path 12, 15.
    bool refused = false;
    for (int id : read) {
        if (IsUnitProvinceId(id))
            path.Add(id);
        else
            refused = true;
    }
    if (refused)
        stream.ReportError("illegal province id");
    return result;
}

void CUnit::ReadMoveTime(CTokenStream& stream)
{
    if (stream.Value().type != TOKEN_NUMBER)
        return;
    moveTime = SaturatingAtoi(stream.Value().text);
    departureDate = ScenarioStartDate();
    // Held to the int range: the file's number may be anything.
    const long long arrival = static_cast<long long>(departureDate.DayNumber()) + *moveTime;
    arrivalDate.SetFromDayNumber(ClampToInt(arrival));
}

CListValue* CUnit::ToTree() const
{
    auto* list = new CListValue;
    list->Add(MakePair(KW_id, new CIdentifierValue(identifier)));
    list->Add(MakePair(KW_name, new CStringValue(name)));
    // A unit that stands nowhere (added for a country without a capital)
    // leaves the field out: absent, it reads back as no province.
    if (location != 0)
        list->Add(MakePair(KW_location, new CIntValue(location)));
    list->Add(MakePair(KW_date, date.ToTree()));
    list->Add(MakePair(KW_development, new CBoolValue(inDevelopment)));
    list->Add(MakePair(KW_morale, new CFloatValue(morale)));
    for (const CLeader* leader : leaders)
        list->Add(MakePair(leader->IsHistorical() ? KW_historicalleader : KW_leader, leader->ToTree()));
    if (!path.IsEmpty()) {
        auto* ids = new CListValue;
        for (int id : path)
            ids->Add(new CIntValue(id));
        list->Add(MakePair(KW_movement, ids));
        // A path the file gave without a travel time gets none.
        if (moveTime.has_value())
            list->Add(MakePair(KW_movetime, new CIntValue(*moveTime)));
    }
    if (retreat)
        list->Add(MakePair(KW_retreat, new CKeywordValue(KW_yes)));
    return list;
}

bool CUnit::SetLeader(const CIdentifier& leaderIdentifier)
{
    // Null both when nothing has this identifier and when the object found is not a leader.
    auto* leader = dynamic_cast<CLeader*>(FindObject(leaderIdentifier));
    if (leader == nullptr)
        return false;
    // Attached without ownership; AttachLeader still takes ownership over if the leader's previous
    // unit had it.
    if (!leaders.Contains(leader))
        AttachLeader(leader, false);
    return true;
}

// Moves a leader to this unit from wherever he served. A leader is to be in one unit's lists at a
// time, otherwise two units could destroy him.
void CUnit::AttachLeader(CLeader* leader, bool owned)
{
    if (CUnit* previous = leader->assignedUnit; previous != nullptr && previous != this) {
        // Has to be asked before ForgetLeader, which strikes the leader from the previous unit's
        // owned list.
        owned = owned || previous->ownedLeaders.Contains(leader);
        previous->ForgetLeader(leader);
    }
    leader->SetOwner(owner);
    leader->SetAssignedUnit(this);
    if (!leaders.Contains(leader))
        leaders.Add(leader);
    if (owned && !ownedLeaders.Contains(leader))
        ownedLeaders.Add(leader);
    // Called for its side effect: the newcomer may outrank the present commander, who must stand
    // at the head of the list.
    GetCommander();
}

// Unlinks the leader without destroying him. If the unit owned him, that duty passes to the
// caller, as AttachLeader does by carrying the ownership over.
void CUnit::ForgetLeader(CLeader* leader)
{
    if (leader->assignedUnit == this)
        leader->SetAssignedUnit(nullptr);
    ownedLeaders.Remove(leader);
    // The order is restored only if the leader really was in the list, since only then can the
    // commander have changed.
    if (leaders.Remove(leader))
        GetCommander();
}

const CLeader* CUnit::Commander() const
{
    const CLeader* best = nullptr;
    for (const CLeader* leader : leaders) {
        // The lowest rank number commands, and the strict comparison keeps the first among equals:
        // of ranks 2, 1, 1 the second leader is chosen.
        if (best == nullptr || leader->rank < best->rank)
            best = leader;
    }
    return best != nullptr ? best : &defaultLeader;
}

// Finds the commander as Commander does and also moves him to the front of the list. Standing
// first, he wins ties, so a leader of equal rank who joins later does not displace him.
CLeader* CUnit::GetCommander()
{
    if (leaders.IsEmpty())
        return &defaultLeader;
    // The cast only undoes the const that Commander adds: the list is not empty here, so the
    // answer is one of its own non-const leaders.
    auto* commander = const_cast<CLeader*>(Commander());
    if (leaders.Head()->item != commander) {
        leaders.Remove(commander);
        leaders.AddFront(commander);
    }
    return commander;
}
