/*
 * Keeps one side's scores as a sparse table: a row of 340 bytes per scoring country, allocated by
 * RowOf on first use and indexed by the opposing country's id. Read and ReadRow parse the two
 * nested levels of tags with the same key check. Reading needs no side, but ToTree lists the
 * members of the side pointed to, so rows of countries outside it are kept yet not written.
 */
#include "world/WarScore.h"

#include "base/Numbers.h"
#include "data/CountryTags.h"
#include "data/TagValue.h"
#include "script/BlockReader.h"
#include "script/IntValue.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "script/PairValue.h"
#include "world/Alliance.h"

namespace {

bool IsCountryIndex(int id)
{
    return id >= 0 && id < CWarScore::kCountries;
}

// The country id a statement's key names: 0 when the key is no tag text
// (passed over without a message), -1 for an unknown tag (reported).
int KeyCountry(CTokenStream& stream)
{
    const CToken& key = stream.Key();
    if (!IsCountryTagToken(key))
        return 0;
    const int id = TagToCountryId(key.text);
    if (id == 0)
        stream.ReportError("illegal tag");
    return id != 0 ? id : -1;
}

} // namespace

// Indexes without a range check, so the id must already lie in 0..339. The reference holds until
// ForgetCountry drops the row.
CWarScore::Row& CWarScore::RowOf(int countryId)
{
    if (!rows[countryId]) {
        rows[countryId] = std::make_unique<Row>();
        rows[countryId]->fill(0);
    }
    return *rows[countryId];
}

int CWarScore::Read(CTokenStream& stream)
{
    return ReadBlock(stream, [this](CTokenStream& s) {
        const int countryId = KeyCountry(s);
        // An unknown tag becomes -2, a refused field; a key that is no tag text is skipped as if
        // read.
        if (countryId <= 0)
            return countryId < 0 ? -2 : 0;
        if (s.Value().type != TOKEN_LBRACE)
            return 0;
        // A second block for the same country goes into the same row, so scores it does not name
        // keep their values.
        return ReadRow(s, RowOf(countryId));
    });
}

int CWarScore::ReadRow(CTokenStream& stream, Row& row)
{
    return ReadBlock(stream, [&row](CTokenStream& s) {
        const int countryId = KeyCountry(s);
        if (countryId <= 0)
            return countryId < 0 ? -2 : 0;
        // Only numbers are stored: 300 is kept as 44 and -1 as 255. Other values are passed over
        // without a message.
        if (s.Value().type == TOKEN_NUMBER)
            row[countryId] = static_cast<std::uint8_t>(SaturatingAtoi(s.Value().text) & 0xFF);
        return 0;
    });
}

CListValue* CWarScore::ToTree() const
{
    auto* list = new CListValue;
    if (side == nullptr)
        return list;
    for (int member : side->members) {
        auto* scores = new CListValue;
        // A member without a row still gets an entry, with an empty list.
        if (IsCountryIndex(member) && rows[member]) {
            for (int against = 0; against < kCountries; ++against) {
                if ((*rows[member])[against] != 0)
                    scores->Add(new CPairValue(new CTagValue(against), new CIntValue((*rows[member])[against])));
            }
        }
        list->Add(new CPairValue(new CTagValue(member), scores));
    }
    return list;
}

int CWarScore::Score(int countryId, int againstId) const
{
    if (!IsCountryIndex(countryId) || !IsCountryIndex(againstId) || !rows[countryId])
        return 0;
    return (*rows[countryId])[againstId];
}

void CWarScore::SetScore(int countryId, int againstId, int score)
{
    // Wraps rather than clamps: 256 is stored as 0.
    if (IsCountryIndex(countryId) && IsCountryIndex(againstId))
        RowOf(countryId)[againstId] = static_cast<std::uint8_t>(score & 0xFF);
}

void CWarScore::ForgetCountry(int countryId)
{
    if (countryId < 0 || countryId >= kCountries)
        return;
    // Once the row is gone the loop below skips it, and clears the country's column in the rows
    // that remain.
    rows[countryId].reset();
    for (std::unique_ptr<Row>& row : rows) {
        if (row)
            (*row)[countryId] = 0;
    }
}
