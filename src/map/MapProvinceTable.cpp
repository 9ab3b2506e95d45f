/*
 * Keeps one record per province id in a fixed array and answers the map's reads and writes from
 * it. The accessors go through Find, which gives null for an id outside the records; reads then
 * return an empty answer such as 0, false or -1, and writes do nothing. The colour column joins
 * the scale and the full-bright flag, and the setters of both rewrite its half-bright bit, so they
 * can be called in either order. Setters only store: a new owner or terrain does not recolour the
 * province until a map mode is applied again.
 */
#include "map/MapProvinceTable.h"

#include <algorithm>

CMapProvinceTable::CMapProvinceTable() = default;

CMapProvinceTable& MapProvinceTable()
{
    // Built on the first call, so code that runs before main can use it whatever the order of
    // initialisation.
    static CMapProvinceTable table;
    return table;
}

void CMapProvinceTable::ResetRecords()
{
    std::fill(records.begin(), records.end(), Record{});
}

const CMapProvinceTable::Record* CMapProvinceTable::Find(int id) const
{
    return IsProvinceRecordId(id) ? &records[static_cast<std::size_t>(id)] : nullptr;
}

CMapProvinceTable::Record* CMapProvinceTable::Find(int id)
{
    return IsProvinceRecordId(id) ? &records[static_cast<std::size_t>(id)] : nullptr;
}

BoundingBox CMapProvinceTable::GetBoundingBox(int id) const
{
    const Record* record = Find(id);
    return record != nullptr ? record->box : BoundingBox{};
}

void CMapProvinceTable::SetBoundingBox(int id, const BoundingBox& box)
{
    if (Record* record = Find(id))
        record->box = box;
}

void CMapProvinceTable::SetNeighbours(int id, int leadingCount, std::span<const NeighbourEntry> entries)
{
    if (Record* record = Find(id)) {
        // The assign must not read from the list it replaces, so a span got from Neighbours for
        // the same id cannot be passed in.
        record->neighbours.assign(entries.begin(), entries.end());
        // Held to the list's length: with five entries, 9 is stored as 5 and -1 as 0.
        record->leadingNeighbours = std::clamp(leadingCount, 0, static_cast<int>(entries.size()));
    }
}

int CMapProvinceTable::NeighbourCount(int id) const
{
    const Record* record = Find(id);
    return record != nullptr ? static_cast<int>(record->neighbours.size()) : 0;
}

std::int64_t CMapProvinceTable::NeighbourId(int id, int index) const
{
    const Record* record = Find(id);
    // Negative indexes are turned away before the cast to an unsigned type, where -1 would become
    // a huge number.
    if (record == nullptr || index < 0 || index >= static_cast<int>(record->neighbours.size()))
        return -1;
    return record->neighbours[static_cast<std::size_t>(index)].neighbour;
}

std::span<const NeighbourEntry> CMapProvinceTable::Neighbours(int id) const
{
    const Record* record = Find(id);
    if (record == nullptr)
        return {};
    // A view of the record's own vector, valid until SetNeighbours for this id or ResetRecords
    // replaces the list.
    return record->neighbours;
}

int CMapProvinceTable::LeadingNeighbourCount(int id) const
{
    const Record* record = Find(id);
    return record != nullptr ? record->leadingNeighbours : 0;
}

int CMapProvinceTable::Terrain(int id) const
{
    const Record* record = Find(id);
    return record != nullptr ? record->terrain : 0;
}

void CMapProvinceTable::SetTerrain(int id, int terrain)
{
    if (Record* record = Find(id))
        record->terrain = terrain;
}

bool CMapProvinceTable::IsVisible(int id) const
{
    const Record* record = Find(id);
    return record != nullptr && record->visible;
}

void CMapProvinceTable::SetVisible(int id, bool visible)
{
    if (Record* record = Find(id))
        record->visible = visible;
}

int CMapProvinceTable::Owner(int id) const
{
    const Record* record = Find(id);
    return record != nullptr ? record->owner : 0;
}

void CMapProvinceTable::SetOwner(int id, int country)
{
    if (Record* record = Find(id))
        record->owner = country;
}

bool CMapProvinceTable::IsFullBright(int id) const
{
    const Record* record = Find(id);
    return record != nullptr && record->fullBright;
}

void CMapProvinceTable::SetFullBright(int id, bool fullBright)
{
    if (Record* record = Find(id)) {
        record->fullBright = fullBright;
        // Only bit 6 changes: scale 5 gives column 5 when full bright and 69, its dimmed partner,
        // when not.
        record->colourColumn = fullBright ? (record->colourColumn & ~kHalfBrightBit)
                                          : (record->colourColumn | kHalfBrightBit);
    }
}

int CMapProvinceTable::BrightnessOffset(int id) const
{
    const Record* record = Find(id);
    return record != nullptr ? record->brightnessOffset : 0;
}

void CMapProvinceTable::SetBrightnessOffset(int id, int offset)
{
    if (Record* record = Find(id))
        record->brightnessOffset = std::clamp(offset, 0, 31);
}

int CMapProvinceTable::ColourColumn(int id) const
{
    const Record* record = Find(id);
    return record != nullptr ? record->colourColumn : 0;
}

void CMapProvinceTable::SetColourScale(int id, int scale)
{
    // The mask keeps a large scale out of the half-bright bit: with full bright on, 65 becomes
    // column 1, not column 65, which is scale 1 dimmed.
    if (Record* record = Find(id))
        record->colourColumn = (scale & kScaleBits) | (record->fullBright ? 0 : kHalfBrightBit);
}

int CMapProvinceTable::Controller(int id) const
{
    const Record* record = Find(id);
    return record != nullptr ? record->controller : 0;
}

void CMapProvinceTable::SetController(int id, int country)
{
    if (Record* record = Find(id))
        record->controller = country;
}

namespace {

// Keeps the vector free of duplicates: adding a member twice or removing an absent one changes
// nothing, and a single erase is enough to remove one. The search is linear.
void SetMember(std::vector<int>& set, int country, bool member)
{
    const auto it = std::find(set.begin(), set.end(), country);
    if (member && it == set.end())
        set.push_back(country);
    else if (!member && it != set.end())
        set.erase(it);
}

} // namespace

bool CMapProvinceTable::IsKnownBy(int id, int country) const
{
    const Record* record = Find(id);
    return record != nullptr && std::find(record->knownBy.begin(), record->knownBy.end(), country) != record->knownBy.end();
}

void CMapProvinceTable::SetKnownBy(int id, int country, bool known)
{
    if (Record* record = Find(id))
        SetMember(record->knownBy, country, known);
}

bool CMapProvinceTable::IsNationalProvinceOf(int id, int country) const
{
    const Record* record = Find(id);
    return record != nullptr &&
           std::find(record->nationalOf.begin(), record->nationalOf.end(), country) != record->nationalOf.end();
}

void CMapProvinceTable::SetNationalProvinceOf(int id, int country, bool national)
{
    if (Record* record = Find(id))
        SetMember(record->nationalOf, country, national);
}

// 0 also lies in the range of religions the interface gives, so the answer cannot tell it from an
// id outside the records.
int CMapProvinceTable::Religion(int id) const
{
    const Record* record = Find(id);
    return record != nullptr ? record->religion : 0;
}

void CMapProvinceTable::SetReligion(int id, int religion)
{
    if (Record* record = Find(id))
        record->religion = religion;
}

int CMapProvinceTable::Culture(int id) const
{
    const Record* record = Find(id);
    return record != nullptr ? record->culture : 0;
}

void CMapProvinceTable::SetCulture(int id, int culture)
{
    if (Record* record = Find(id))
        record->culture = culture;
}

int CMapProvinceTable::TradeCentreSeat(int id) const
{
    const Record* record = Find(id);
    return record != nullptr ? record->tradeCentreSeat : 0;
}

// The seat is stored unchecked; giving a province id, or 0 for none, is up to the caller.
void CMapProvinceTable::SetTradeCentreSeat(int id, int seat)
{
    if (Record* record = Find(id))
        record->tradeCentreSeat = seat;
}
