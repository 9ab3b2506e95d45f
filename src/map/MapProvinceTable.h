/*
 * Implements the province records as plain storage that the map owns itself. Reads and display
 * settings come through the CMapProvinces interface, while the setters for terrain, owner,
 * religion and the like exist only on this class, so code that fills them needs the concrete type.
 * The private Find methods hold the id check for both kinds of access.
 */
#pragma once

#include "map/MapGeometry.h"
#include "map/MapProvinces.h"

#include <array>
#include <vector>

// The map's own store of the province fields it needs, one entry per record
// id 0..1618. It stands in for the province records until they exist, and
// tests fill it by hand.
class CMapProvinceTable : public CMapProvinces {
public:
    CMapProvinceTable();

    void ResetRecords() override;

    BoundingBox GetBoundingBox(int id) const override;
    void SetBoundingBox(int id, const BoundingBox& box) override;

    void SetNeighbours(int id, int leadingCount, std::span<const NeighbourEntry> entries) override;
    int NeighbourCount(int id) const override;
    std::int64_t NeighbourId(int id, int index) const override;
    // The whole list, empty for an id outside the records.
    std::span<const NeighbourEntry> Neighbours(int id) const;
    int LeadingNeighbourCount(int id) const;

    int Terrain(int id) const override;
    void SetTerrain(int id, int terrain);
    bool IsVisible(int id) const override;
    void SetVisible(int id, bool visible) override;
    int Owner(int id) const override;
    void SetOwner(int id, int country);
    bool IsFullBright(int id) const override;
    void SetFullBright(int id, bool fullBright) override;
    int BrightnessOffset(int id) const override;
    void SetBrightnessOffset(int id, int offset) override;
    int ColourColumn(int id) const override;
    void SetColourScale(int id, int scale) override;
    int Controller(int id) const override;
    void SetController(int id, int country);
    bool IsKnownBy(int id, int country) const override;
    void SetKnownBy(int id, int country, bool known);
    bool IsNationalProvinceOf(int id, int country) const override;
    void SetNationalProvinceOf(int id, int country, bool national);
    int Religion(int id) const override;
    void SetReligion(int id, int religion);
    int Culture(int id) const override;
    void SetCulture(int id, int culture);
    int TradeCentreSeat(int id) const override;
    void SetTradeCentreSeat(int id, int seat);

    // Six bits give scales 0..63; a set bit 6 adds 64, the distance to the dimmed column in the
    // colour table.
    static constexpr int kScaleBits = 0x3F;
    static constexpr int kHalfBrightBit = 0x40;

private:
    // The defaults match what the readers return for an id outside the records, so an untouched
    // record and a missing one look alike.
    struct Record {
        BoundingBox box;
        std::vector<NeighbourEntry> neighbours;
        // At most the length of neighbours; SetNeighbours writes both together.
        int leadingNeighbours = 0;
        int terrain = 0;
        int owner = 0;
        int controller = 0;
        int brightnessOffset = 0;
        // Bit 6 follows fullBright once either setter has run; a fresh record holds 0 with the
        // flag clear.
        int colourColumn = 0;
        int religion = 0;
        int culture = 0;
        int tradeCentreSeat = 0;
        // Country ids without duplicates, in the order they were added.
        std::vector<int> knownBy;
        std::vector<int> nationalOf;
        bool visible = false;
        bool fullBright = false;
    };

    const Record* Find(int id) const;
    Record* Find(int id);

    // Indexed directly by id and fixed in size, so pointers from Find hold for the table's
    // lifetime.
    std::array<Record, kProvinceRecordCount> records;
};

// The map's own instance, which MapProvinces() answers by default.
CMapProvinceTable& MapProvinceTable();
