#pragma once

#include "base/ObjectList.h"

#include <cstdint>
#include <memory>

class CTokenStream;
class CListValue;
class CSelectableNation;

// What the game's scenario selection shows: the name, the years, the
// selectable countries with their descriptive blocks; saved with the highest
// generated identifier of each dynamic type.
class CScenarioHeader {
public:
    static constexpr int kSettingCount = 7;
    static constexpr int kNationSlots = 340;

    CScenarioHeader();
    ~CScenarioHeader();
    CScenarioHeader(const CScenarioHeader&) = delete;
    CScenarioHeader& operator=(const CScenarioHeader&) = delete;

    // Resets the fields a header read starts from, then reads the block after
    // "= {": 0 at the closing brace, -1 at the end of the file. An unexpected
    // key is reported and passed over with its value, and reading goes on
    // with the next statement. At the closing brace the selectable list is
    // sorted by country name.
    int Read(CTokenStream& stream);
    CListValue* ToTree() const;

    // Sorts selectable by the countries' display names, dropping id 0.
    void SortSelectable();

    CSelectableNation* Nation(int countryId) const;

    // Puts the country newId in the place of oldId among the selectable
    // nations (oldId 0 or without a block: adds it at the end). A country
    // without a block gets one with the defaults; the old block is
    // destroyed. Ids outside 1..339 change nothing.
    void SetSelectableNation(int newId, int oldId);

    char name[8192] = {};
    char optionFile[256] = {};
    char tutorialFile[256] = {};
    bool tutorial = false;
    std::int32_t startYear = 0;
    std::int32_t endYear = 0;
    bool saved = false;
    std::int32_t optionMode = 0;
    bool free = true;
    std::int32_t settings[kSettingCount];
    std::int32_t gameType = 0;
    CObjectList<int> selectable;
    // In reading order; a second block for the same country replaces the
    // first in place.
    std::unique_ptr<CSelectableNation> nations[kNationSlots];
    std::int32_t nationOrder[kNationSlots] = {};
    std::int32_t nationCount = 0;
    bool wasRead = false; // made by a header statement, not by default

private:
    int ReadNation(CTokenStream& stream, int countryId);
};
