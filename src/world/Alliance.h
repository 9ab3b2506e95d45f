#pragma once

#include "base/ObjectList.h"
#include "script/Date.h"
#include "script/IdentifiedObject.h"
#include "script/NamedObject.h"

class CListValue;
class CTokenStream;

// What binds the members of an alliance.
enum AllianceType : int {
    ALLIANCE_NONE = 0,
    ALLIANCE_MARRIAGE = 1, // a royal marriage
    ALLIANCE_VASSALIZATION = 2,
    ALLIANCE_ANNEXATION = 3,
    ALLIANCE_MILITARY = 4,
    ALLIANCE_WAR_SIDE = 6, // the attackers or the defenders of a war
};

// A treaty between countries (a royal marriage, a vassalization, a military
// alliance) or one side of a war: its members by country id, in order.
class CAlliance : public CNamedObject, public CTrackedObject {
public:
    CAlliance() = default;

    // A new alliance's members are none and its start is the scenario's
    // start; its type stays as it is until a reader or the editor sets it.
    void Init(const CDate& scenarioStart);

    // The block after "= {": 0 at the closing brace, -1 at the end of the
    // file. A refused field is reported and reading goes on; so does a
    // member list after an item that is no known tag. An alliance without
    // an identifier takes a new one at the closing brace.
    int Read(CTokenStream& stream) override;
    // id, type (war for any type but marriage, vassalization and military
    // alliance), name (when it has one), startdate, expirydate, participant.
    CListValue* ToTree() const;

    // A side of a war always is; a treaty while it binds two countries.
    bool IsInForce() const;
    bool HasMember(int countryId) const;
    // Adds a country id (1..339) not yet a member; false otherwise.
    bool AddMember(int countryId);
    bool RemoveMember(int countryId) { return members.Remove(countryId); }

    CObjectList<int> members;
    int type = ALLIANCE_NONE;
    CDate expiryDate;
    CDate startDate;

private:
    int ReadField(CTokenStream& stream);
    int ReadMembers(CTokenStream& stream);
};
