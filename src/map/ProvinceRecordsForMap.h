#pragma once

#include "map/MapProvinces.h"

// The map's view of the real province records: what the map loader fills in
// and what tile decoding and the shade grid read, kept in the CProvince
// records themselves. Installed with SetMapProvinces once the records exist.
class CProvinceRecordsForMap : public CMapProvinces {
public:
    void ResetRecords() override;
    BoundingBox GetBoundingBox(int id) const override;
    void SetBoundingBox(int id, const BoundingBox& box) override;
    void SetNeighbours(int id, int leadingCount, std::span<const NeighbourEntry> entries) override;
    int NeighbourCount(int id) const override;
    std::int64_t NeighbourId(int id, int index) const override;
    int Terrain(int id) const override;
    bool IsVisible(int id) const override;
    void SetVisible(int id, bool visible) override;
    int Owner(int id) const override;
    bool IsFullBright(int id) const override;
    void SetFullBright(int id, bool fullBright) override;
    int BrightnessOffset(int id) const override;
    void SetBrightnessOffset(int id, int offset) override;
    int ColourColumn(int id) const override;
    void SetColourScale(int id, int scale) override;
    int Controller(int id) const override;
    bool IsKnownBy(int id, int country) const override;
    bool IsNationalProvinceOf(int id, int country) const override;
    int Religion(int id) const override;
    int Culture(int id) const override;
    int TradeCentreSeat(int id) const override;
    void DrawDecorations(int id) override;
};

// The one instance over the province table.
CProvinceRecordsForMap& ProvinceRecordsForMap();
