/*
 * Reads an alliance block from a scenario into a CAlliance, turns it back into a value tree for
 * saving, and answers questions about membership. Read hands each field to ReadField, which passes
 * the participant list on to ReadMembers; ToTree writes the same keys that ReadField accepts. Two
 * small functions translate between type codes and keywords in the two directions. Membership
 * counts only while the alliance is in force, so a treaty with too few members answers as if it
 * had none.
 */
#include "world/Alliance.h"

#include "data/CountryTags.h"
#include "data/TagValue.h"
#include "script/BlockReader.h"
#include "script/IdentifierRegistry.h"
#include "script/IdentifierValue.h"
#include "script/KeywordTable.h"
#include "script/KeywordValue.h"
#include "script/ListValue.h"
#include "script/PairValue.h"
#include "script/StringValue.h"

namespace {

int TypeOfKeyword(int keywordId)
{
    switch (keywordId) {
    case KW_dynasticalliance: return ALLIANCE_MARRIAGE;
    case KW_vassalization: return ALLIANCE_VASSALIZATION;
    case KW_militaryalliance: return ALLIANCE_MILITARY;
    case KW_war: return ALLIANCE_WAR_SIDE;
    default: return -1;
    }
}

// The inverse of TypeOfKeyword for the four types that have a keyword. Types without one, such as
// ALLIANCE_NONE, are written as war and so read back as ALLIANCE_WAR_SIDE.
int KeywordOfType(int type)
{
    switch (type) {
    case ALLIANCE_MARRIAGE: return KW_dynasticalliance;
    case ALLIANCE_VASSALIZATION: return KW_vassalization;
    case ALLIANCE_MILITARY: return KW_militaryalliance;
    default: return KW_war;
    }
}

} // namespace

void CAlliance::Init(const CDate& scenarioStart)
{
    members.RemoveAll();
    startDate = scenarioStart;
}

int CAlliance::Read(CTokenStream& stream)
{
    const int result = ReadBlock(stream, [this](CTokenStream& s) { return ReadField(s); });
    // Also when the file ended inside the block, so that saving it and
    // reading it back gives the same alliance.
    if (identifier.IsNull())
        AssignNewIdentifier();
    return result;
}

int CAlliance::ReadField(CTokenStream& stream)
{
    const CToken& value = stream.Value();
    switch (stream.Key().type) {
    case KW_id:
        ReadIdentifierField(stream, *this);
        return 0;
    case KW_name:
        if (value.type == TOKEN_STRING)
            SetName(value.text);
        return 0;
    case KW_type:
        // An unknown type keyword is reported but returns 0, so the alliance keeps the type it
        // had.
        if (const int read = TypeOfKeyword(value.type); read >= 0)
            type = read;
        else
            stream.ReportError("Illegal AllianceType");
        return 0;
    case KW_participant:
    case KW_startdate:
    case KW_expirydate:
        // These three keys need a block as their value. The -2 marks the field as refused, unlike
        // -1, which stands for the end of the file.
        if (value.type != TOKEN_LBRACE) {
            stream.ReportError("No Left Curly");
            return -2;
        }
        if (stream.Key().type == KW_participant)
            return ReadMembers(stream);
        return (stream.Key().type == KW_startdate ? startDate : expiryDate).Read(stream);
    default:
        stream.ReportError("Illegal thingie");
        return -2;
    }
}

// An item that is no known country tag (a number, an unknown tag, a block) is
// reported and passed over on its own: the members after it still belong.
int CAlliance::ReadMembers(CTokenStream& stream)
{
    for (;;) {
        const CToken& token = stream.Peek();
        if (token.type == TOKEN_EOF)
            return -1;
        if (token.type == TOKEN_RBRACE) {
            stream.Next();
            return 0;
        }
        // What the item is gets settled from the peeked token before Next consumes it. Commas are
        // optional separators and are dropped without a message.
        const bool comma = token.type == TOKEN_COMMA;
        const int countryId = IsCountryTagToken(token) ? TagToCountryId(token.text) : 0;
        stream.Next();
        if (comma)
            continue;
        if (countryId != 0) {
            members.Add(countryId);
            continue;
        }
        stream.ReportError("Illegal Tag");
        // A refused item that opens a block is skipped as a whole; otherwise its closing brace
        // would be taken for the end of the member list.
        if (stream.Current().type == TOKEN_LBRACE && SkipBlock(stream) == -1)
            return -1;
    }
}

CListValue* CAlliance::ToTree() const
{
    auto* list = new CListValue;
    list->Add(MakePair(KW_id, new CIdentifierValue(identifier)));
    list->Add(MakePair(KW_type, new CKeywordValue(KeywordOfType(type))));
    if (name[0] != '\0')
        list->Add(MakePair(KW_name, new CStringValue(name)));
    list->Add(MakePair(KW_startdate, startDate.ToTree()));
    list->Add(MakePair(KW_expirydate, expiryDate.ToTree()));
    auto* tags = new CListValue;
    for (int countryId : members)
        tags->Add(new CTagValue(countryId));
    list->Add(MakePair(KW_participant, tags));
    return list;
}

bool CAlliance::IsInForce() const
{
    return type == ALLIANCE_WAR_SIDE || members.Count() >= 2;
}

bool CAlliance::HasMember(int countryId) const
{
    // A marriage with a single member answers false even for that member, since it is not in
    // force.
    return IsInForce() && members.Contains(countryId);
}

bool CAlliance::AddMember(int countryId)
{
    // The list is asked directly, not through HasMember, which would deny the first member of a
    // treaty and let it be added twice.
    if (countryId < 1 || countryId > kMaxCountryId || members.Contains(countryId))
        return false;
    members.Add(countryId);
    return true;
}
