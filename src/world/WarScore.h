#pragma once

#include <array>
#include <cstdint>
#include <memory>

class CAlliance;
class CListValue;
class CTokenStream;

// The score of one side of a war: for each country of the side, a number
// 0..255 against each other country. Rows exist only for the countries the
// file or the editor gives a score.
class CWarScore {
public:
    static constexpr int kCountries = 340;
    using Row = std::array<std::uint8_t, kCountries>;

    CWarScore() = default;
    CWarScore(const CWarScore&) = delete;
    CWarScore& operator=(const CWarScore&) = delete;

    // The block after "= {": "TAG = { TAG = n ... }" entries; each n is kept
    // as its low 8 bits. An unknown tag is reported and its entry passed
    // over. 0 at the closing brace, -1 at the end of the file.
    int Read(CTokenStream& stream);
    // One entry per member of the side, in member order, each with its
    // scores that are not 0 in country id order; empty without a side.
    CListValue* ToTree() const;

    // 0 for ids outside 0..339 and rows never given.
    int Score(int countryId, int againstId) const;
    // Ignored for ids outside 0..339.
    void SetScore(int countryId, int againstId, int score);
    // A country leaving the scenario: its row goes, and every other row's
    // score against it becomes 0.
    void ForgetCountry(int countryId);

    const CAlliance* side = nullptr;

private:
    int ReadRow(CTokenStream& stream, Row& row);
    Row& RowOf(int countryId);

    std::unique_ptr<Row> rows[kCountries];
};
