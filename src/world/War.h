#pragma once

#include "script/Date.h"
#include "script/IdentifiedObject.h"
#include "script/NamedObject.h"
#include "world/Alliance.h"
#include "world/WarScore.h"

#include <memory>

class CListValue;
class CTokenStream;

// A war: its dates, its two sides and each side's score. The war owns its
// sides. Its name is the editor's own and is neither read nor written.
class CWar : public CNamedObject, public CTrackedObject {
public:
    CWar();

    // The block after "war = {": 0 at the closing brace, -1 at the end of
    // the file. A refused field is reported and reading goes on; a second
    // block for a side replaces the first. A war without an identifier
    // takes a new one, and one without both sides is reported, at the
    // closing brace. scenarioStart is the start of a side read here.
    int Read(CTokenStream& stream) override;
    int Read(CTokenStream& stream, const CDate& scenarioStart);
    // id, date, enddate, defenderscore, attackerscore, attackers, defenders
    // (a missing side as an empty block).
    CListValue* ToTree() const;

    // Gives the war a side (replacing and destroying the one it had).
    void SetAttackers(std::unique_ptr<CAlliance> side);
    void SetDefenders(std::unique_ptr<CAlliance> side);

    bool HasBothSides() const { return attackers != nullptr && defenders != nullptr; }
    // Whether the country fights on either side.
    bool Involves(int countryId) const;

    CDate date;
    CDate endDate;
    std::unique_ptr<CAlliance> attackers;
    std::unique_ptr<CAlliance> defenders;
    CWarScore attackerScore;
    CWarScore defenderScore;

private:
    int ReadField(CTokenStream& stream, const CDate& scenarioStart);
};
