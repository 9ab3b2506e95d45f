/*
 * Reads a war block into dates, two owned sides and a score for either side, and turns the same
 * data back into a list tree for saving. ReadBlock hands the statements to ReadField, which fills
 * the matching member. A score holds a plain pointer to its side and walks that side's members
 * when saved, so sides go in through SetAttackers and SetDefenders, which keep pointer and side in
 * step.
 */
#include "world/War.h"

#include "base/CriticalError.h"
#include "script/BlockReader.h"
#include "script/IdentifierRegistry.h"
#include "script/IdentifierValue.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "script/PairValue.h"

namespace {

CListValue* SideTree(const CAlliance* side)
{
    return side != nullptr ? side->ToTree() : new CListValue;
}

} // namespace

CWar::CWar() = default;

int CWar::Read(CTokenStream& stream)
{
    return Read(stream, CDate());
}

int CWar::Read(CTokenStream& stream, const CDate& scenarioStart)
{
    const int result =
        ReadBlock(stream, [this, &scenarioStart](CTokenStream& s) { return ReadField(s, scenarioStart); });
    // Also when the file ended inside the block, so that what is saved reads
    // back the same.
    if (identifier.IsNull())
        AssignNewIdentifier();
    if (!HasBothSides())
        CriticalError("War specified without both attacker and defender ");
    return result;
}

int CWar::ReadField(CTokenStream& stream, const CDate& scenarioStart)
{
    // Copied, since the key is still needed after the side's own block has been read from the
    // stream.
    const int key = stream.Key().type;
    if (key == KW_id) {
        ReadIdentifierField(stream, *this);
        return 0;
    }
    // The key is checked before the value, so an unknown key gets its own message even when no
    // brace follows it.
    switch (key) {
    case KW_date:
    case KW_enddate:
    case KW_attackers:
    case KW_defenders:
    case KW_attackerscore:
    case KW_defenderscore:
        break;
    default:
        stream.ReportError("WAR : Unexpected field");
        return -2;
    }
    if (stream.Value().type != TOKEN_LBRACE) {
        stream.ReportError("no left curly");
        return -2;
    }
    switch (key) {
    case KW_date:
        return date.Read(stream);
    case KW_enddate:
        return endDate.Read(stream);
    case KW_attackerscore:
        return attackerScore.Read(stream);
    case KW_defenderscore:
        return defenderScore.Read(stream);
    default: {
        // Only the two side keys get here. The side is attached whatever Read answers, so one cut
        // short by the end of the file still counts in HasBothSides.
        auto side = std::make_unique<CAlliance>();
        side->Init(scenarioStart);
        const int result = side->Read(stream);
        if (key == KW_attackers)
            SetAttackers(std::move(side));
        else
            SetDefenders(std::move(side));
        return result;
    }
    }
}

void CWar::SetAttackers(std::unique_ptr<CAlliance> side)
{
    // Destroys the former side, so the score must be pointed at the new one right after. Its rows
    // stay: they go by country id, which lets score and side blocks come in either order.
    attackers = std::move(side);
    attackerScore.side = attackers.get();
}

void CWar::SetDefenders(std::unique_ptr<CAlliance> side)
{
    defenders = std::move(side);
    defenderScore.side = defenders.get();
}

bool CWar::Involves(int countryId) const
{
    return (attackers && attackers->members.Contains(countryId)) ||
           (defenders && defenders->members.Contains(countryId));
}

CListValue* CWar::ToTree() const
{
    auto* list = new CListValue;
    list->Add(MakePair(KW_id, new CIdentifierValue(identifier)));
    list->Add(MakePair(KW_date, date.ToTree()));
    list->Add(MakePair(KW_enddate, endDate.ToTree()));
    list->Add(MakePair(KW_defenderscore, defenderScore.ToTree()));
    list->Add(MakePair(KW_attackerscore, attackerScore.ToTree()));
    list->Add(MakePair(KW_attackers, SideTree(attackers.get())));
    list->Add(MakePair(KW_defenders, SideTree(defenders.get())));
    return list;
}
