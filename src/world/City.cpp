/*
 * Reads and writes a city of the scenario and keeps the link between it and its province in step.
 * ReadField stores one field at a time, turning keywords into codes by their position in the
 * tables below, and ToTree uses the same tables to turn the codes back. The city holds a province
 * id while the province holds a pointer to the city, so SetLocation and the destructor have to
 * update the province's side as well.
 */
#include "world/City.h"

#include "base/FixedText.h"
#include "base/Numbers.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"
#include "script/BlockReader.h"
#include "script/DateField.h"
#include "script/FloatValue.h"
#include "script/IntValue.h"
#include "script/KeywordTable.h"
#include "script/KeywordValue.h"
#include "script/ListValue.h"
#include "script/PairValue.h"
#include "script/StringValue.h"

#include <algorithm>
#include <iterator>

namespace {

// Keywords of manufactory codes 1 to 5.
const int kManufactoryKeywords[] = {KW_luxury, KW_weapons, KW_navalequipment, KW_refinery, KW_goods};

// Keywords of improvement codes 0 to 4, which are also the flags' keys.
const int kImprovementKeywords[] = {KW_shipyard, KW_barrack, KW_bailiff, KW_cityrights, KW_courthouse};

// Populations of size levels 1 to 10, and of levels 100 to 599 by hundreds.
const float kSmallLevelPopulation[] = {200, 300, 400, 500, 600, 700, 700, 1400, 2800, 5000};
// Indexed by the level divided by 100, so level 100 takes the second entry, 10000. The first
// serves levels just under 100 that count as large.
const float kLargeLevelPopulation[] = {5000, 10000, 20000, 40000, 80000, 200000};

// 1..5 for a manufactory keyword, 0 for anything else.
int ManufactoryFromKeyword(int keywordId)
{
    for (int i = 0; i < static_cast<int>(std::size(kManufactoryKeywords)); ++i) {
        if (kManufactoryKeywords[i] == keywordId)
            return i + 1;
    }
    return CCity::MANUFACTORY_NONE;
}

// Answers -1 for no match, since 0 is already the shipyard's code.
int ImprovementFromKeyword(int keywordId)
{
    for (int i = 0; i < static_cast<int>(std::size(kImprovementKeywords)); ++i) {
        if (kImprovementKeywords[i] == keywordId)
            return i;
    }
    return -1;
}

// Guards the table lookups in ToTree, which index by code - 1: MANUFACTORY_NONE would give -1.
bool IsManufactory(int code)
{
    return code >= CCity::MANUFACTORY_LUXURY && code <= CCity::MANUFACTORY_GOODS;
}

template <std::size_t N>
float TableEntry(const float (&table)[N], int index)
{
    return table[std::clamp(index, 0, static_cast<int>(N) - 1)];
}

CValue* Yes()
{
    return new CKeywordValue(KW_yes);
}

} // namespace

CCity::CCity() = default;

CCity::~CCity()
{
    CProvince* province = Province();
    // Another city may have been placed in the province since; its pointer must stay.
    if (province != nullptr && province->city == this)
        province->city = nullptr;
}

float CCity::PopulationOfLevel(double level)
{
    // Level 3 gives index 2 and population 400; level 50 gives index 49, held to 9, so 5000. Level
    // 300 goes to the other table, index 3, for 40000. The limit lies just below 100, so a level
    // that falls short of it by rounding still counts as large.
    if (level < 99.99999)
        return TableEntry(kSmallLevelPopulation, SaturatingToInt(level - 1.0));
    return TableEntry(kLargeLevelPopulation, SaturatingToInt(level * 0.01));
}

void CCity::SetPopulation(float value)
{
    population = value > kMaxPopulation ? kMaxPopulation : value;
}

bool CCity::SetLocation(int provinceId)
{
    // A refused id changes nothing: the city keeps its old province.
    if (!IsProvinceId(provinceId))
        return false;
    CProvince* left = Province();
    // The old province is released before the new one is set. In the other order, a move to the
    // province the city already stands in would end with that province's pointer cleared.
    if (left != nullptr && left->city == this)
        left->city = nullptr;
    location = provinceId;
    // A city that stood here before loses the province's pointer but keeps its own location, which
    // is why both releases compare the pointer with this.
    GetProvince(provinceId)->city = this;
    return true;
}

int CCity::Read(CTokenStream& stream)
{
    const int result = ReadBlock(stream, [this](CTokenStream& s) { return ReadField(s); });
    // Also when the file ended inside the block, so that a save reads back
    // the same.
    if (name[0] == '\0') {
        // The name is filled in after the whole block, because the location may come after other
        // fields.
        if (const CProvince* province = Province())
            SetName(province->cityName);
    }
    return result;
}

int CCity::ReadField(CTokenStream& stream)
{
    const CToken& value = stream.Value();
    const int key = stream.Key().type;
    const int improvement = ImprovementFromKeyword(key);
    if (improvement >= 0) {
        if (value.type == KW_yes) {
            // The order must match kImprovementKeywords, as the index comes from there. A value
            // other than yes leaves the flag as it was.
            bool* flags[] = {&shipyard, &barrack, &bailiff, &cityrights, &courthouse};
            *flags[improvement] = true;
        }
        return 0;
    }
    switch (key) {
    case KW_name:
        if (value.type == TOKEN_STRING)
            SetName(value.text);
        return 0;
    case KW_level:
        // Level and population set the same member, so the later of the two in the block wins.
        SetPopulation(PopulationOfLevel(LocaleFreeAtof(value.text)));
        return 0;
    case KW_location:
        if (value.type == TOKEN_NUMBER && !SetLocation(SaturatingAtoi(value.text)))
            stream.ReportError("illegal province id");
        return 0;
    case KW_dateCompleted:
    case KW_date:
        return ReadDateField(stream, key == KW_date ? date : dateCompleted, "no left curly");
    case KW_manufactory:
    case KW_construction: {
        const int code = ManufactoryFromKeyword(value.type);
        if (code == MANUFACTORY_NONE) {
            stream.ReportError("City : Unknow manufactury type");
            return 0;
        }
        // Either key sets construction, and the manufactory key sets both: "manufactory = weapons"
        // stores 2 in each.
        construction = code;
        if (key == KW_manufactory)
            manufactory = code;
        return 0;
    }
    case KW_running: {
        const int code = ImprovementFromKeyword(value.type);
        if (code < 0)
            stream.ReportError("City : Unknow constructing improvement type");
        else
            improvementUnderConstruction = code;
        return 0;
    }
    case KW_capital:
        if (value.type == KW_yes)
            capital = true;
        return 0;
    case KW_fortress:
        if (value.type != TOKEN_LBRACE) {
            stream.ReportError("no left curly");
            return -2;
        }
        return fortress.Read(stream);
    case KW_population:
        SetPopulation(TextToFloat(value.text));
        return 0;
    default:
        stream.ReportError("City : Unexpected Field");
        return -2;
    }
}

CListValue* CCity::ToTree() const
{
    auto* list = new CListValue;
    list->Add(MakePair(KW_name, new CStringValue(name)));
    list->Add(MakePair(KW_population, new CFloatValue(population)));
    list->Add(MakePair(KW_location, new CIntValue(location)));
    // Same order as kImprovementKeywords, which supplies the key for each flag that is set.
    const bool flags[] = {shipyard, barrack, bailiff, cityrights, courthouse};
    for (std::size_t i = 0; i < std::size(flags); ++i) {
        if (flags[i])
            list->Add(MakePair(kImprovementKeywords[i], Yes()));
    }
    if (fortress.IsWorthSaving())
        list->Add(MakePair(KW_fortress, fortress.ToTree()));
    if (capital)
        list->Add(MakePair(KW_capital, Yes()));
    // Has to come before construction: read the other way round, the manufactory field would
    // overwrite the construction code.
    if (IsManufactory(manufactory))
        list->Add(MakePair(KW_manufactory, new CKeywordValue(kManufactoryKeywords[manufactory - 1])));
    if (IsManufactory(construction))
        list->Add(MakePair(KW_construction, new CKeywordValue(kManufactoryKeywords[construction - 1])));
    if (date.year > 0)
        list->Add(MakePair(KW_date, date.ToTree()));
    return list;
}
