#pragma once

#include "map/BoundingBox.h"
#include "map/NeighbourEntry.h"

#include <cstdint>
#include <span>

// The province records as the map tables see them: the fields the loader
// fills in (bounding box, neighbour list) and those that tile decoding and
// the shade grid read (terrain, visibility, owner, brightness, neighbours),
// and the display fields the renderer reads (colour column, brightness
// offset) with what the map modes consult (controller, knowledge, national
// provinces, religion, culture, centre of trade).
// The province records implement this once they exist; until then the map
// keeps these fields itself in a CMapProvinceTable.
//
// Ids are record ids 0..1618. An id outside that range reads as an empty
// record (terrain 0, not visible, no owner, no neighbours) and is never
// written.
class CMapProvinces {
public:
    virtual ~CMapProvinces() = default;

    // Back to freshly constructed records: every field 0 or empty.
    virtual void ResetRecords() = 0;

    virtual BoundingBox GetBoundingBox(int id) const = 0;
    virtual void SetBoundingBox(int id, const BoundingBox& box) = 0;

    // Replaces the province's neighbour list; leadingCount is the number of
    // entries before the first neighbour of terrain 6.
    virtual void SetNeighbours(int id, int leadingCount, std::span<const NeighbourEntry> entries) = 0;
    virtual int NeighbourCount(int id) const = 0;
    // The id of the index-th neighbour; -1 when there is no such entry.
    virtual std::int64_t NeighbourId(int id, int index) const = 0;

    virtual int Terrain(int id) const = 0;
    virtual bool IsVisible(int id) const = 0;
    virtual void SetVisible(int id, bool visible) = 0;
    // The owning country's id; 0 for none.
    virtual int Owner(int id) const = 0;
    virtual bool IsFullBright(int id) const = 0;

    // The display fields the renderer reads and the map modes set.
    // Changing the flag sets bit 5 (half brightness) of the colour column
    // when the flag is clear and clears it when it is set.
    virtual void SetFullBright(int id, bool fullBright) = 0;
    // Rows the province's pixels move back along their colour scale; held
    // to 0..31 when set.
    virtual int BrightnessOffset(int id) const = 0;
    virtual void SetBrightnessOffset(int id, int offset) = 0;
    // Bits 0..5 the colour scale, bit 6 half brightness.
    virtual int ColourColumn(int id) const = 0;
    // Stores the scale (0..63) with bit 6 set unless the province is full
    // bright.
    virtual void SetColourScale(int id, int scale) = 0;
    // The controlling country's id; 0 for none.
    virtual int Controller(int id) const = 0;
    // Whether the country with this id knows the province.
    virtual bool IsKnownBy(int id, int country) const = 0;
    // Whether the province is among the national provinces of the country
    // with this id.
    virtual bool IsNationalProvinceOf(int id, int country) const = 0;
    // The religion (0..10) and culture (0..108, 0 for none) of the province.
    virtual int Religion(int id) const = 0;
    virtual int Culture(int id) const = 0;
    // The seat province of the centre of trade the province belongs to; 0
    // for none.
    virtual int TradeCentreSeat(int id) const = 0;

    // Draws the province's landscape decorations on the map view, only
    // while it is visible and the display flags let landscape show. Records
    // without pictures draw nothing.
    virtual void DrawDecorations(int /*id*/) {}
};

// The records the map works on. Until another set is installed this is the
// map's own CMapProvinceTable.
CMapProvinces& MapProvinces();

// Installs a set of records (null restores the map's own). The caller keeps
// it alive while it is installed.
void SetMapProvinces(CMapProvinces* provinces);
