/*
 * Reads, edits and saves the scenario's header block. Read resets part of the fields and
 * dispatches each statement by key; a key that is no known keyword may still be a country tag,
 * whose block goes to ReadNation. The blocks lie in nations by country id, while nationOrder holds
 * the ids in the order to save them, its first nationCount entries being in use. ToTree builds the
 * block for the writer, going by that order.
 */
#include "document/ScenarioHeader.h"

#include "world/CountryTable.h"
#include "data/CountryTags.h"
#include "base/AsciiCase.h"
#include "base/FixedText.h"
#include "base/Numbers.h"
#include "script/BlockReader.h"
#include "script/BoolValue.h"
#include "script/IdentifierRegistry.h"
#include "data/TagValue.h"
#include "script/IdentifierValue.h"
#include "script/IntValue.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "script/PairValue.h"
#include "document/SelectableNation.h"
#include "script/StringValue.h"

#include <algorithm>
#include <vector>

namespace {

// The position of a key here is its index in settings: KW_set_difficulty fills settings[1].
// Reordering one means reordering the other.
const int kSettingKeys[CScenarioHeader::kSettingCount] = {
    KW_set_ai_aggresive, KW_set_difficulty, KW_set_gamespeed, KW_set_fow,
    KW_set_conq_capital, KW_set_missions,   KW_set_basevp,
};

// A number token's value into field; other tokens leave it.
int ReadNumber(const CToken& value, std::int32_t& field)
{
    if (value.type == TOKEN_NUMBER)
        field = SaturatingAtoi(value.text);
    return 0;
}

} // namespace

CScenarioHeader::CScenarioHeader()
{
    // -1 stands for a setting that no number was read for.
    std::fill(std::begin(settings), std::end(settings), -1);
}

CScenarioHeader::~CScenarioHeader() = default;

// Null for an id out of range as well as for a country without a block; the header keeps
// ownership.
CSelectableNation* CScenarioHeader::Nation(int countryId) const
{
    return countryId >= 0 && countryId < kNationSlots ? nations[countryId].get() : nullptr;
}

int CScenarioHeader::Read(CTokenStream& stream)
{
    // The years, free, the selectable list and the nations are not reset here.
    // ReadTopLevelObject's dispatch makes a new header for each header statement, so there they
    // start from their defaults.
    wasRead = true;
    name[0] = optionFile[0] = tutorialFile[0] = '\0';
    tutorial = false;
    saved = false;
    optionMode = 0;
    std::fill(std::begin(settings), std::end(settings), -1);
    gameType = -1;

    const int result = ReadBlock(stream, [this](CTokenStream& s) {
        const CToken& value = s.Value();
        const int key = s.Key().type;
        for (int i = 0; i < kSettingCount; ++i) {
            if (key == kSettingKeys[i])
                return ReadNumber(value, settings[i]);
        }
        switch (key) {
        case KW_name:
            if (value.type == TOKEN_STRING)
                CopyBounded(name, value.text);
            return 0;
        case KW_optionfile:
            if (value.type == TOKEN_STRING)
                CopyBounded(optionFile, value.text);
            return 0;
        case KW_tutorialfile:
            if (value.type == TOKEN_STRING)
                CopyBounded(tutorialFile, value.text);
            return 0;
        case KW_tutorial:
            // Anything but yes, a number or a string included, reads as false.
            tutorial = value.type == KW_yes;
            return 0;
        case KW_free:
            free = value.type == KW_yes;
            return 0;
        case KW_saved:
            // The key's presence is enough; its value is not looked at.
            saved = true;
            return 0;
        case KW_startyear:
            return ReadNumber(value, startYear);
        case KW_endyear:
            return ReadNumber(value, endYear);
        case KW_gametype:
            return ReadNumber(value, gameType);
        case KW_optionmode:
            return ReadNumber(value, optionMode);
        case KW_selectable:
            if (value.type == TOKEN_LBRACE)
                s.ReadTagList(selectable, TagToCountryId);
            return 0;
        case KW_id:
            if (value.type == TOKEN_LBRACE) {
                CIdentifier record;
                ReadIdentifier(s, record);
                // A null record would empty the registries, losing every
                // object the file has registered so far.
                if (!record.IsNull())
                    InitIdentifiers(record);
            }
            return 0;
        // Accepted without a report, but their values are not kept.
        case KW_desc:
        case KW_picture:
            return 0;
        default:
            break;
        }
        // Tags that name no country give 0 and end in the report below, as does a known tag
        // without a block.
        const int countryId = TagToCountryId(s.Key().text);
        if (countryId > 0 && value.type == TOKEN_LBRACE)
            return ReadNation(s, countryId);
        s.ReportError("ScenarioInfo : Unexpected field");
        return -2;
    });

    // Also after an early end: unknown tags (0) must not stay in the list.
    SortSelectable();
    // A header without a usable id record has not set up the registries, so they are started here
    // from a default record.
    if (RegistryA() == nullptr)
        InitIdentifiers({});
    return result;
}

void CScenarioHeader::SetSelectableNation(int newId, int oldId)
{
    if (newId == oldId || newId < 1 || newId > kMaxCountryId || oldId < 0 || oldId > kMaxCountryId)
        return;
    // An existing block of newId is kept as it is; defaults go into a new one only.
    if (!nations[newId]) {
        nations[newId] = std::make_unique<CSelectableNation>(newId);
        nations[newId]->SetDefaults();
    }
    if (oldId == 0 || !nations[oldId]) {
        if (nationCount < kNationSlots)
            nationOrder[nationCount++] = newId;
        return;
    }
    // The new country takes over the old one's position and nationCount stays: with the order 5,
    // 9, 14, replacing 9 by 20 gives 5, 20, 14.
    nations[oldId].reset();
    for (int i = 0; i < nationCount; ++i) {
        if (nationOrder[i] == oldId)
            nationOrder[i] = newId;
    }
}

int CScenarioHeader::ReadNation(CTokenStream& stream, int countryId)
{
    auto nation = std::make_unique<CSelectableNation>(countryId);
    const int result = nation->Read(stream);
    // Has to be tested before the move below fills the slot. A second block for a country finds
    // the slot taken, so the id is not entered in the order again.
    if (!nations[countryId])
        nationOrder[nationCount++] = countryId;
    nations[countryId] = std::move(nation);
    // The nation's reader has reported and passed over its own errors.
    return result;
}

void CScenarioHeader::SortSelectable()
{
    // The list is rebuilt through a vector, as the sort needs random access; dropping 0 here
    // removes the unknown tags.
    std::vector<int> ids;
    for (int id : selectable) {
        if (id != 0)
            ids.push_back(id);
    }
    std::stable_sort(ids.begin(), ids.end(), [](int a, int b) {
        // Names that differ in case alone fall back to the id, so ids 7 and 3 with such names come
        // out as 3, 7 whatever their order before.
        const int order = AsciiCompareNoCase(CountryName(a), CountryName(b));
        return order != 0 ? order < 0 : a < b;
    });
    selectable.RemoveAll();
    for (int id : ids)
        selectable.Add(id);
}

CListValue* CScenarioHeader::ToTree() const
{
    auto* list = new CListValue;
    list->Add(MakePair(KW_name, new CStringValue(name)));
    list->Add(MakePair(KW_tutorial, new CBoolValue(tutorial)));
    list->Add(MakePair(KW_startyear, new CIntValue(startYear)));
    list->Add(MakePair(KW_endyear, new CIntValue(endYear)));
    // Written as constants, like free below, and not from the fields.
    list->Add(MakePair(KW_gametype, new CIntValue(0)));
    list->Add(MakePair(KW_free, new CBoolValue(true)));

    auto* tags = new CListValue;
    for (int id : selectable)
        tags->Add(new CTagValue(id));
    list->Add(MakePair(KW_selectable, tags));

    // One record for each dynamic type, filled from the identifiers in use at the time of saving.
    // Those with id 0 are left out; Read hands the others back to InitIdentifiers.
    std::vector<CIdentifier> highest(kDynamicIdentifierTypeCount);
    ScanHighestIdentifiers(highest.data(), kDynamicIdentifierTypeCount);
    for (const CIdentifier& record : highest) {
        if (record.id != 0)
            list->Add(MakePair(KW_id, new CIdentifierValue(record)));
    }

    for (int i = 0; i < nationCount; ++i) {
        const int id = nationOrder[i];
        // An id can stay in the order after its country's record is gone; its block is then not
        // saved.
        if (!CountryExists(id) || !nations[id])
            continue;
        // The key is a country tag and not a keyword, so the pair is built directly instead of
        // through MakePair.
        auto* key = new CTagValue(id);
        list->Add(new CPairValue(key, nations[id]->ToTree()));
    }
    return list;
}
