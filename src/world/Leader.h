#pragma once

#include "script/Date.h"
#include "script/IdentifiedObject.h"
#include "script/KeptValue.h"
#include "script/NamedObject.h"

#include <cstdint>

class CCountry;
class CListValue;
class CTokenStream;
class CUnit;

// What a leader commands, named by the "category" keyword.
enum LeaderCategory : int {
    LEADER_GENERAL = 0,
    LEADER_ADMIRAL = 1,
    LEADER_CONQUISTADOR = 2,
    LEADER_EXPLORER = 3,
    LEADER_MONARCH = 4,
    LEADER_PRIVATEER = 5,
};

inline constexpr int kLeaderCategoryCount = 6;

// The keyword of a category; 0 outside the table.
int LeaderCategoryKeyword(int category);
// The category a keyword names; -1 for any other token type.
int LeaderCategoryOfKeyword(int keywordId);

// A commander of a country: the leader of a unit, a historical leader of the
// country's leader table, or the person inside a monarch. Its identifier is
// registered so that units and events find it.
class CLeader : public CNamedObject, public CRegisteredObject {
public:
    static constexpr int kDefaultRank = 100;

    CLeader() = default;
    // The unit it is attached to lets go of it.
    ~CLeader() override;

    // The block after "= {": 0 at the closing brace, -1 at the end of the
    // file. A refused field is reported and reading goes on. At the closing
    // brace a leader that is not historical and has no identifier takes a
    // new one, and a start date later than a known death date moves to the
    // year before the death.
    int Read(CTokenStream& stream) override;
    // id, name, category, location (when set), rank, the four abilities
    // (each when not 0), dormant (when set), start date, death date, then
    // special and remark when the file gave them.
    CListValue* ToTree() const;

    virtual bool IsHistorical() const { return false; }

    // The abilities a battle uses. A leader that is not historical takes
    // them from its country's army policy; the stored numbers are what the
    // file holds. A conquistador commanding a unit that stands in Europe has
    // neither fire nor shock.
    int GetFire() const;
    int GetShock() const;
    int GetSiege() const;

    // The country the leader belongs to (and its id); null leaves it as it
    // was.
    void SetOwner(CCountry* country);

    // The unit the leader is attached to; the unit keeps this link and its
    // own list of leaders in step.
    void SetAssignedUnit(CUnit* unit) { assignedUnit = unit; }

    // Reads one field of a leader block (the head just read); shared with
    // the monarch readers, which accept most of the leader's fields. Answers
    // as a field reader of a block does.
    static bool IsAbilityKey(int keywordId); // rank, movement, fire, shock, siege
    int ReadAbility(CTokenStream& stream);
    int ReadDate(CTokenStream& stream, const char* noBraceMessage);
    void ReadCategory(CTokenStream& stream, bool allowPrivateer);

    CDate deathDate;
    CDate startDate;
    int ownerId = 0;
    int rank = kDefaultRank;
    std::int8_t movement = 0;
    std::int8_t fire = 0;
    std::int8_t shock = 0;
    std::int8_t siege = 0;
    CUnit* assignedUnit = nullptr;
    int category = LEADER_GENERAL;
    CCountry* owner = nullptr;
    bool scheduled = false;
    std::int16_t location = 0;
    bool dormant = false;
    // Accepted without a meaning for the editor; kept as the file wrote them.
    CKeptValue special;
    CKeptValue remark;

private:
    int ReadField(CTokenStream& stream);
    void FinishReading();
    bool CommandsInEurope() const;
};

// A leader of the country's leader table: its abilities are the numbers of
// the file, and it takes no generated identifier.
class CHistoricalLeader : public CLeader {
public:
    bool IsHistorical() const override { return true; }
};
