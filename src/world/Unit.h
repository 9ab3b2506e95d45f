#pragma once

#include "base/ObjectList.h"
#include "base/OwningList.h"
#include "script/Date.h"
#include "script/IdentifiedObject.h"
#include "script/NamedObject.h"
#include "world/Leader.h"

#include <optional>

class CArmy;
class CCountry;
class CFleet;
class CListValue;
class CProvince;
class CTokenStream;

// An army or a fleet of a country. The country's unit lists own it; its
// identifier is tracked (registry B) so that the pages and events find it.
// It owns the leaders read for it and is linked both ways with every leader
// attached to it: destroying either side unlinks the other.
class CUnit : public CNamedObject, public CTrackedObject {
public:
    // The first type of the identifiers that the units page gives new
    // units: one type per country, this plus the country id.
    static constexpr int kPageIdentifierTypeBase = 10000;

    ~CUnit() override;

    // The block after "landunit = {" or "navalunit = {": 0 at the closing
    // brace, -1 at the end of the file. A refused field is reported and
    // reading goes on; unknown keys pass without a message. A unit read
    // from a block is no longer in development; one without an identifier
    // takes a new one.
    int Read(CTokenStream& stream) override;
    // id, name, location (only while the unit stands in a province: the
    // reader refuses 0), date, development, morale, the leaders (commander
    // first), the movement path with its travel time as read, retreat (when
    // set), then what the kind of unit adds.
    virtual CListValue* ToTree() const;

    virtual CArmy* AsArmy() { return nullptr; }
    virtual CFleet* AsFleet() { return nullptr; }
    virtual const CArmy* AsArmy() const { return nullptr; }
    virtual const CFleet* AsFleet() const { return nullptr; }
    bool IsArmy() const { return AsArmy() != nullptr; }
    bool IsFleet() const { return AsFleet() != nullptr; }

    // Stands the unit in a province: 1..1614, or 0 for none. False, with
    // nothing changed, for any other id.
    bool SetLocation(int provinceId);
    // Moves the unit on the map.
    virtual bool PlaceAt(int provinceId) { return SetLocation(provinceId); }
    int Location() const { return location; }
    // Null while the unit stands nowhere.
    CProvince* Province() const;

    CCountry* Owner() const { return owner; }

    // Attaches the leader registered under the identifier, unless it is
    // attached already: it joins the unit's country and leaves any other
    // unit. False when no leader has that identifier.
    bool SetLeader(const CIdentifier& leaderIdentifier);
    // The leader of the smallest rank (the earlier one on ties), moved to
    // the front of the leaders; the default leader when there is none.
    CLeader* GetCommander();
    // The same choice, leaving the order as it is.
    const CLeader* Commander() const;
    // Unlinks a leader that is being destroyed or attached elsewhere; the
    // unit no longer owns it.
    void ForgetLeader(CLeader* leader);

    // The unit is being raised and is not on the map yet.
    bool inDevelopment = true;
    bool retreat = false;
    float morale = 0.0f;
    CDate date;
    // The travel in progress: the provinces to pass, the day it set out and
    // the day it arrives, both as the start date known at reading gave them.
    CObjectList<int> path;
    CDate departureDate;
    CDate arrivalDate;
    // The travel time in days from the scenario start as the file gave it,
    // saved as it is: the dates above depend on when the start date was
    // read, and a calendar year cannot hold every number a file may give.
    std::optional<int> moveTime;
    // Commander first.
    CObjectList<CLeader*> leaders;
    // Commands while no leader is attached; its abilities follow the
    // country's policy.
    CLeader defaultLeader;

protected:
    explicit CUnit(CCountry& ownerCountry);

    // A field only this kind of unit has: false when the key is not one of
    // them, else result answers as a field reader of a block does.
    virtual bool ReadOwnField(CTokenStream& stream, int& result) = 0;

private:
    int ReadField(CTokenStream& stream, int& readLocation);
    int ReadLeader(CTokenStream& stream, CLeader* leader);
    int ReadPath(CTokenStream& stream);
    void ReadMoveTime(CTokenStream& stream);
    void AttachLeader(CLeader* leader, bool owned);

    CCountry* owner;
    int location = 0;
    // The leaders read for the unit, all of them also in leaders.
    COwningList<CLeader> ownedLeaders;
};
