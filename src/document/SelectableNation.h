#pragma once

#include "script/IdentifiedObject.h"

#include <cstdint>

class CTokenStream;
class CListValue;

// The scenario header's block for one country that the player may choose:
// descriptive texts and AI settings. Its identifier is {3, country id}.
class CSelectableNation : public CIdentifiedObject {
public:
    static constexpr int kMaxVpConditions = 7;

    explicit CSelectableNation(int countryId);

    int CountryId() const { return identifier.id; }

    // The texts "<TAG>_DESC", the default picture, no victory conditions.
    void SetDefaults();

    // Sets the defaults, then reads the block after "= {": 0 at the closing
    // brace, -1 at the end of the file. An unexpected key is reported and
    // passed over with its value, and reading goes on with the next
    // statement.
    int Read(CTokenStream& stream);
    CListValue* ToTree() const;

    char description[1024] = {};
    char countryTactics[1024] = {};
    char missionTactics[1024] = {};
    char missionCountry[1024] = {};
    char picture[256] = {};
    char playerName[256] = {};
    std::int32_t vpConditions[kMaxVpConditions] = {};
    int vpConditionCount = 0;
    std::int32_t difficulty = 0;
    std::int32_t economy = 0;
    std::int32_t military = 0;
    std::int32_t diplomacy = 0;
    std::int32_t missionType = 0; // the number in the file minus 1
};
