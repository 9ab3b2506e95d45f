/*
 * Reads and writes a country's state religion with its table of tolerances, which is indexed by
 * religion code. Choosing a state religion, by a "type" field or by SetStateReligion, wipes the
 * table, so tolerances have to follow it.
 */
#include "world/ReligionInfo.h"

#include "base/Numbers.h"
#include "script/BlockReader.h"
#include "script/FloatValue.h"
#include "script/KeywordTable.h"
#include "script/KeywordValue.h"
#include "script/ListValue.h"
#include "script/PairValue.h"

#include <algorithm>
#include <iterator>

namespace {

// The order in which the tolerances are written.
const int kToleranceOrder[kReligionCount] = {
    RELIGION_CATHOLIC, RELIGION_ORTHODOX,     RELIGION_PROTESTANT, RELIGION_SUNNI,
    RELIGION_SHIITE,   RELIGION_PAGAN,        RELIGION_REFORMED,   RELIGION_CREFCATHOLIC,
    RELIGION_BUDDHIST, RELIGION_HINDU,        RELIGION_CONFUCIAN,
};

} // namespace

int CReligionInfo::Read(CTokenStream& stream)
{
    return ReadBlock(stream, [this](CTokenStream& s) { return ReadField(s); });
}

int CReligionInfo::ReadField(CTokenStream& stream)
{
    const CToken& value = stream.Value();
    if (stream.Key().type == KW_type) {
        // Runs before the religion is looked up, so an unknown name also zeroes the table but
        // keeps the old type.
        std::fill(std::begin(tolerance), std::end(tolerance), 0.0f);
        const int religion = ReligionFromKeyword(value.type);
        if (religion < 0)
            stream.ReportError("Unknown religion");
        else
            type = religion;
        return 0;
    }
    const int religion = ReligionFromKeyword(stream.Key().type);
    if (religion < 0) {
        stream.ReportError("Country : Unexpected field");
        return -2;
    }
    if (value.type == TOKEN_NUMBER)
        tolerance[religion] = TextToFloat(value.text);
    // Repeated after each tolerance field: catholic = 5 sets both entries to 5, and a number given
    // for the counter-reformed alone is replaced by the catholic one.
    tolerance[RELIGION_CREFCATHOLIC] = tolerance[RELIGION_CATHOLIC];
    return 0;
}

void CReligionInfo::SetStateReligion(int religion)
{
    if (!IsReligion(religion))
        return;
    std::fill(std::begin(tolerance), std::end(tolerance), 0.0f);
    type = religion;
}

CListValue* CReligionInfo::ToTree() const
{
    auto* list = new CListValue;
    // Written ahead of the tolerances, since reading it back after them would zero them.
    if (IsReligion(type))
        list->Add(MakePair(KW_type, new CKeywordValue(ReligionKeyword(type))));
    for (int religion : kToleranceOrder)
        list->Add(MakePair(ReligionKeyword(religion), new CFloatValue(tolerance[religion])));
    return list;
}
