/*
 * Reads and writes leaders and works out the abilities a battle uses. Read passes each field to
 * ReadField, which hands abilities, dates and the category to helpers that take key and value from
 * the stream; FinishReading then settles identifier and dates. GetFire, GetShock and GetSiege go
 * by the owner's policy sliders for a leader that is not historical and has an owner. ToTree
 * writes the stored numbers instead, so the policy does not reach the file.
 */
#include "world/Leader.h"

#include "base/Numbers.h"
#include "script/BlockReader.h"
#include "script/DateField.h"
#include "script/IdentifierValue.h"
#include "script/IntValue.h"
#include "script/KeywordTable.h"
#include "script/KeywordValue.h"
#include "script/ListValue.h"
#include "script/PairValue.h"
#include "script/StringValue.h"
#include "world/Country.h"
#include "world/Province.h"
#include "world/Unit.h"

#include <cmath>
#include <iterator>
#include <utility>

namespace {

// The continent index of Europe.
constexpr int kEuropeContinent = 2;

// Indexed by LeaderCategory, so the entries must keep the order of the enum.
const int kCategoryKeywords[kLeaderCategoryCount] = {KW_general,  KW_admiral, KW_conquistador,
                                                     KW_explorer, KW_monarch, KW_privateer};

// A policy modifier of the abilities: truncated toward zero, never below 0
// after the base is added.
int AbilityFromPolicy(int slider, double factor, int base)
{
    // Slider 5 is neutral. With factor 0.2 and base 2, slider 10 gives 1 + 2 = 3 and slider 0
    // gives -1 + 2 = 1; slider 3 gives -0.4, which truncates to 0, so the result is 2. Rounding
    // down instead would lower every slider below 5.
    const int value = static_cast<int>(std::trunc((slider - 5) * factor)) + base;
    return value < 0 ? 0 : value;
}

} // namespace

int LeaderCategoryKeyword(int category)
{
    return category >= 0 && category < kLeaderCategoryCount ? kCategoryKeywords[category] : 0;
}

int LeaderCategoryOfKeyword(int keywordId)
{
    for (int i = 0; i < kLeaderCategoryCount; ++i) {
        if (kCategoryKeywords[i] == keywordId)
            return i;
    }
    return -1;
}

// Without this the unit would keep a pointer to a destroyed leader.
CLeader::~CLeader()
{
    if (assignedUnit != nullptr)
        assignedUnit->ForgetLeader(this);
}

int CLeader::Read(CTokenStream& stream)
{
    const int result = ReadBlock(stream, [this](CTokenStream& s) { return ReadField(s); });
    // Also when the file ended inside the block, so that what is saved reads
    // back the same.
    FinishReading();
    return result;
}

// An identifier from the file is kept. Only the year of a late start date changes: with a start in
// 1520 and a death in 1510 it becomes 1509, which lies before the death whatever month and day
// remain.
void CLeader::FinishReading()
{
    if (!IsHistorical() && identifier.IsNull())
        AssignNewIdentifier();
    // A death date of year 0 is no date: the start date stays as it is.
    if (deathDate.year != 0 && startDate.IsAfter(deathDate))
        startDate.year = static_cast<std::int16_t>(deathDate.year - 1);
}

int CLeader::ReadField(CTokenStream& stream)
{
    const CToken& value = stream.Value();
    // Tested before the switch, whose default would report these keys as unexpected.
    if (IsAbilityKey(stream.Key().type))
        return ReadAbility(stream);
    switch (stream.Key().type) {
    case KW_name:
        if (value.type == TOKEN_STRING)
            SetName(value.text);
        return 0;
    case KW_location:
        if (value.type == TOKEN_NUMBER)
            location = static_cast<std::int16_t>(SaturatingAtoi(value.text));
        return 0;
    case KW_deathdate:
    case KW_enddate:
    case KW_startdate:
        return ReadDate(stream, "no left curly");
    case KW_category:
        ReadCategory(stream, true);
        return 0;
    case KW_dormant:
        if (value.type == KW_yes)
            dormant = true;
        return 0;
    case KW_id:
        ReadIdentifierField(stream, *this);
        return 0;
    case KW_special:
        return special.Read(stream);
    case KW_remark:
        return remark.Read(stream);
    default:
        stream.ReportError("Leader : unexpected field");
        return -2;
    }
}

// Must agree with the cases of ReadAbility, which drops a key it does not know and still answers
// 0.
bool CLeader::IsAbilityKey(int keywordId)
{
    switch (keywordId) {
    case KW_rank:
    case KW_manuever:
    case KW_movement:
    case KW_fire:
    case KW_shock:
    case KW_siege:
        return true;
    default:
        return false;
    }
}

int CLeader::ReadAbility(CTokenStream& stream)
{
    const CToken& value = stream.Value();
    if (value.type != TOKEN_NUMBER)
        return 0;
    const int number = SaturatingAtoi(value.text);
    switch (stream.Key().type) {
    case KW_rank:
        rank = number;
        break;
    // Two spellings of one ability; ToTree writes it as movement.
    case KW_manuever:
    case KW_movement:
        movement = static_cast<std::int8_t>(number);
        break;
    case KW_fire:
        fire = static_cast<std::int8_t>(number);
        break;
    case KW_shock:
        shock = static_cast<std::int8_t>(number);
        break;
    case KW_siege:
        siege = static_cast<std::int8_t>(number);
        break;
    default:
        break;
    }
    return 0;
}

// Any key but startdate fills deathDate, so callers must pass date keys only. When a block holds
// both deathdate and enddate, the later one read replaces the earlier.
int CLeader::ReadDate(CTokenStream& stream, const char* noBraceMessage)
{
    return ReadDateField(stream, stream.Key().type == KW_startdate ? startDate : deathDate, noBraceMessage);
}

// The value's token type is itself the keyword. A refused category is reported and the former one
// stays.
void CLeader::ReadCategory(CTokenStream& stream, bool allowPrivateer)
{
    const int read = LeaderCategoryOfKeyword(stream.Value().type);
    if (read < 0 || (read == LEADER_PRIVATEER && !allowPrivateer))
        stream.ReportError("unknown leader type");
    else
        category = read;
}


CListValue* CLeader::ToTree() const
{
    auto* list = new CListValue;
    list->Add(MakePair(KW_id, new CIdentifierValue(identifier)));
    list->Add(MakePair(KW_name, new CStringValue(name)));
    if (const int keyword = LeaderCategoryKeyword(category); keyword != 0)
        list->Add(MakePair(KW_category, new CKeywordValue(keyword)));
    if (location != 0)
        list->Add(MakePair(KW_location, new CIntValue(location)));
    list->Add(MakePair(KW_rank, new CIntValue(rank)));
    const std::pair<int, int> abilities[] = {
        {KW_fire, fire}, {KW_shock, shock}, {KW_siege, siege}, {KW_movement, movement}};
    // An ability of 0 is left out because a new leader starts with 0, so it reads back the same.
    // Rank starts at 100 and is therefore written whatever its value.
    for (const auto& [keyword, number] : abilities) {
        if (number != 0)
            list->Add(MakePair(keyword, new CIntValue(number)));
    }
    if (dormant)
        list->Add(MakePair(KW_dormant, new CKeywordValue(KW_yes)));
    list->Add(MakePair(KW_startdate, startDate.ToTree()));
    list->Add(MakePair(KW_deathdate, deathDate.ToTree()));
    special.AddTo(*list, KW_special);
    remark.AddTo(*list, KW_remark);
    return list;
}

// Being attached is not enough: the leader must be the unit's commander. A unit without a province
// counts as outside Europe.
bool CLeader::CommandsInEurope() const
{
    if (category != LEADER_CONQUISTADOR || assignedUnit == nullptr || assignedUnit->Commander() != this)
        return false;
    const CProvince* province = assignedUnit->Province();
    return province != nullptr && province->continent == kEuropeContinent;
}

int CLeader::GetFire() const
{
    // Comes before the policy and the stored number, so it holds for historical conquistadors too.
    if (CommandsInEurope())
        return 0;
    if (!IsHistorical() && owner != nullptr)
        return AbilityFromPolicy(owner->policy.Slider(CDomesticPolicy::SLIDER_QUALITY), 0.2, 2);
    return fire;
}

int CLeader::GetShock() const
{
    if (CommandsInEurope())
        return 0;
    if (!IsHistorical() && owner != nullptr)
        return AbilityFromPolicy(owner->policy.Slider(CDomesticPolicy::SLIDER_OFFENSIVE), 0.2, 2);
    return shock;
}

int CLeader::GetSiege() const
{
    // The negative factor turns the slider round: 0 gives 1, while 1 gives 0.8, truncated to 0,
    // and 10 gives -1, raised to 0. Standing in Europe makes no difference to siege.
    if (!IsHistorical() && owner != nullptr)
        return AbilityFromPolicy(owner->policy.Slider(CDomesticPolicy::SLIDER_OFFENSIVE), -0.2, 0);
    return siege;
}

void CLeader::SetOwner(CCountry* country)
{
    if (country == nullptr)
        return;
    // The id is a copy taken now; set both together so that they name the same country.
    owner = country;
    ownerId = country->Id();
}
