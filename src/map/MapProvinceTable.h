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
    void SetFullBright(int id, bool fullBright);

private:
    struct Record {
        BoundingBox box;
        std::vector<NeighbourEntry> neighbours;
        int leadingNeighbours = 0;
        int terrain = 0;
        int owner = 0;
        bool visible = false;
        bool fullBright = false;
    };

    const Record* Find(int id) const;
    Record* Find(int id);

    std::array<Record, kProvinceRecordCount> records;
};

// The map's own instance, which MapProvinces() answers by default.
CMapProvinceTable& MapProvinceTable();
