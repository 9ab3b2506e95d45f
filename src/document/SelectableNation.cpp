/*
 * Turns one country's script block into fields and back into a script tree. Read first lays down
 * the defaults, then lets each recognised key overwrite its field, so a key missing from the block
 * leaves what was there. ToTree writes its pairs in a fixed order and undoes the offset that Read
 * puts on the mission type.
 */
#include "document/SelectableNation.h"

#include "data/CountryTags.h"
#include "base/FixedText.h"
#include "base/Numbers.h"
#include "script/BlockReader.h"
#include "script/IntValue.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "script/PairValue.h"
#include "script/StringValue.h"

#include <climits>
#include <cstdio>

CSelectableNation::CSelectableNation(int countryId)
{
    identifier = CIdentifier{kCountryIdentifierType, countryId};
}

void CSelectableNation::SetDefaults()
{
    // The texts depend on the country's tag, so the identifier must be set first, as the
    // constructor does. Fields not named here keep their values: zero or empty on a new object.
    const char* tag = CountryIdToTag(CountryId());
    // snprintf cuts an overlong text to the array and still ends it with a zero.
    std::snprintf(description, sizeof description, "%s_DESC", tag);
    std::snprintf(countryTactics, sizeof countryTactics, "%s_DESC", tag);
    CopyBounded(picture, "scenarios\\data\\latin_data.bmp");
    vpConditionCount = 0;
    for (std::int32_t& condition : vpConditions)
        condition = 0;
}

int CSelectableNation::Read(CTokenStream& stream)
{
    SetDefaults();

    return ReadBlock(stream, [this](CTokenStream& s) {
        const CToken& value = s.Value();
        const bool isString = value.type == TOKEN_STRING;
        const bool isNumber = value.type == TOKEN_NUMBER;
        switch (s.Key().type) {
        // Both keys fill the same text, so the one that comes later in the block wins.
        case KW_desc:
        case KW_scenariotactics:
            // A value of another type is passed over without an error and the default text stays.
            if (isString)
                CopyBounded(description, value.text);
            return 0;
        case KW_countrytactics:
            if (isString)
                CopyBounded(countryTactics, value.text);
            return 0;
        case KW_missiontactics:
            if (isString)
                CopyBounded(missionTactics, value.text);
            return 0;
        case KW_missioncountry:
            if (isString)
                CopyBounded(missionCountry, value.text);
            return 0;
        case KW_picture:
            if (isString)
                CopyBounded(picture, value.text);
            return 0;
        case KW_playername:
            if (isString)
                CopyBounded(playerName, value.text);
            return 0;
        case KW_countrydifficulty:
            // The four AI settings convert the value's text whatever its token type, unlike the
            // conditions and the mission type below.
            difficulty = SaturatingAtoi(value.text);
            return 0;
        case KW_countryeconomy:
            economy = SaturatingAtoi(value.text);
            return 0;
        case KW_countrymilitary:
            military = SaturatingAtoi(value.text);
            return 0;
        case KW_countrydiplomacy:
            diplomacy = SaturatingAtoi(value.text);
            return 0;
        case KW_vpcondition:
            // The count stops at kMaxVpConditions: an eighth condition is dropped silently instead
            // of being written past the array.
            if (isNumber && vpConditionCount < kMaxVpConditions)
                vpConditions[vpConditionCount++] = SaturatingAtoi(value.text);
            return 0;
        case KW_missiontype:
            if (isNumber) {
                const int number = SaturatingAtoi(value.text);
                // A 3 in the file is held as 2. INT_MIN stays as it is, because subtracting 1 from
                // it would overflow.
                missionType = number == INT_MIN ? INT_MIN : number - 1;
            }
            return 0;
        // Known keys whose values are not kept; listing them here stops them being reported as
        // unexpected.
        case KW_numcities:
        case KW_numcolonies:
        case KW_numtradingposts:
        case KW_numgold:
            return 0;
        default:
            s.ReportError("Selectable Nation : Unexpected field");
            return -2;
        }
    });
}

CListValue* CSelectableNation::ToTree() const
{
    auto* list = new CListValue;
    list->Add(MakePair(KW_desc, new CStringValue(description)));
    list->Add(MakePair(KW_picture, new CStringValue(picture)));
    list->Add(MakePair(KW_countrytactics, new CStringValue(countryTactics)));
    list->Add(MakePair(KW_missioncountry, new CStringValue(missionCountry)));
    list->Add(MakePair(KW_missiontactics, new CStringValue(missionTactics)));
    list->Add(MakePair(KW_countrydifficulty, new CIntValue(difficulty)));
    list->Add(MakePair(KW_countryeconomy, new CIntValue(economy)));
    list->Add(MakePair(KW_countrymilitary, new CIntValue(military)));
    list->Add(MakePair(KW_countrydiplomacy, new CIntValue(diplomacy)));
    // The reverse of the step in Read: a held 2 is written as 3, and INT_MAX is left alone because
    // adding 1 would overflow.
    list->Add(MakePair(KW_missiontype, new CIntValue(missionType == INT_MAX ? INT_MAX : missionType + 1)));
    return list;
}
