/*
 * Answers the map's questions about provinces by id straight from the CProvince records, and
 * writes the map's results back into them. The class keeps no copy: each call looks the record up
 * again through GetProvince, so a change made elsewhere in the program shows at the next read. An
 * id without a record is harmless throughout: writers do nothing and readers give a neutral value
 * such as 0, false or a default box. ResetRecords wipes boxes, neighbours and visibility, so it
 * has to run before these are filled in.
 */
#include "map/ProvinceRecordsForMap.h"

#include "world/Country.h"
#include "world/CountryTable.h"
#include "map/MapDisplayFlags.h"
#include "world/Province.h"
#include "world/ProvinceIds.h"
#include "world/ProvinceTable.h"
#include "world/TradeCentre.h"

// Touches only what the map itself fills in; owner, terrain, religion and the brightness fields
// keep their values. Ids without a record are skipped.
void CProvinceRecordsForMap::ResetRecords()
{
    for (int id = 0; id < kProvinceRecordCount; ++id) {
        if (CProvince* province = GetProvince(id)) {
            SetBoundingBox(id, BoundingBox{});
            province->AllocateNeighbours(0, 0);
            province->visible = false;
        }
    }
}

BoundingBox CProvinceRecordsForMap::GetBoundingBox(int id) const
{
    const CProvince* province = GetProvince(id);
    if (province == nullptr)
        return {};
    // The array holds x1, y1, x2, y2 in that order; SetBoundingBox writes the same order, and the
    // two must change together.
    const int* box = province->boundingBox;
    return BoundingBox{box[0], box[1], box[2], box[3]};
}

void CProvinceRecordsForMap::SetBoundingBox(int id, const BoundingBox& box)
{
    if (CProvince* province = GetProvince(id)) {
        province->boundingBox[0] = box.x1;
        province->boundingBox[1] = box.y1;
        province->boundingBox[2] = box.x2;
        province->boundingBox[3] = box.y2;
    }
}

void CProvinceRecordsForMap::SetNeighbours(int id, int leadingCount, std::span<const NeighbourEntry> entries)
{
    CProvince* province = GetProvince(id);
    if (province == nullptr)
        return;
    province->SetNeighbours(entries, leadingCount);
}

int CProvinceRecordsForMap::NeighbourCount(int id) const
{
    const CProvince* province = GetProvince(id);
    return province != nullptr ? province->NeighbourCount() : 0;
}

std::int64_t CProvinceRecordsForMap::NeighbourId(int id, int index) const
{
    const CProvince* province = GetProvince(id);
    // With three neighbours, indices 0 to 2 are answered and 3 gives -1, as does a negative index
    // or an id without a record.
    if (province == nullptr || index < 0 || index >= province->NeighbourCount())
        return -1;
    return province->neighbours[static_cast<std::size_t>(index)].neighbour;
}

int CProvinceRecordsForMap::Terrain(int id) const
{
    const CProvince* province = GetProvince(id);
    return province != nullptr ? province->terrain : 0;
}

bool CProvinceRecordsForMap::IsVisible(int id) const
{
    const CProvince* province = GetProvince(id);
    return province != nullptr && province->visible;
}

void CProvinceRecordsForMap::SetVisible(int id, bool visible)
{
    if (CProvince* province = GetProvince(id))
        province->visible = visible;
}

int CProvinceRecordsForMap::Owner(int id) const
{
    const CProvince* province = GetProvince(id);
    // 0 stands both for a province without an owner and for an id without a record; a caller
    // cannot tell them apart.
    return province != nullptr && province->owner != nullptr ? province->owner->Id() : 0;
}

bool CProvinceRecordsForMap::IsFullBright(int id) const
{
    const CProvince* province = GetProvince(id);
    return province != nullptr && province->fullBright;
}

void CProvinceRecordsForMap::SetFullBright(int id, bool fullBright)
{
    if (CProvince* province = GetProvince(id))
        province->SetFullBright(fullBright);
}

int CProvinceRecordsForMap::BrightnessOffset(int id) const
{
    const CProvince* province = GetProvince(id);
    return province != nullptr ? province->shade : 0;
}

void CProvinceRecordsForMap::SetBrightnessOffset(int id, int offset)
{
    if (CProvince* province = GetProvince(id))
        province->SetShade(offset);
}

int CProvinceRecordsForMap::ColourColumn(int id) const
{
    const CProvince* province = GetProvince(id);
    return province != nullptr ? province->colour : 0;
}

void CProvinceRecordsForMap::SetColourScale(int id, int scale)
{
    // Keeps only the bits below kHalfBrightBit, so a scale cannot set that flag by accident. If
    // the bit were 64, a scale of 70 would be stored as 6.
    if (CProvince* province = GetProvince(id))
        province->SetColour(scale & (CProvince::kHalfBrightBit - 1));
}

int CProvinceRecordsForMap::Controller(int id) const
{
    const CProvince* province = GetProvince(id);
    // A province without a controller gives 0; its owner is not used instead.
    return province != nullptr && province->controller != nullptr ? province->controller->Id() : 0;
}

bool CProvinceRecordsForMap::IsKnownBy(int id, int country) const
{
    const CProvince* province = GetProvince(id);
    // The range tests must stay ahead of the array read, which would otherwise run outside
    // knownBy.
    return province != nullptr && country >= 0 && country < kCountryIndexCount && province->knownBy[country];
}

bool CProvinceRecordsForMap::IsNationalProvinceOf(int id, int country) const
{
    const CProvince* province = GetProvince(id);
    return province != nullptr && province->IsNationalProvinceOf(GetCountry(country));
}

int CProvinceRecordsForMap::Religion(int id) const
{
    const CProvince* province = GetProvince(id);
    return province != nullptr ? province->religion : 0;
}

int CProvinceRecordsForMap::Culture(int id) const
{
    const CProvince* province = GetProvince(id);
    return province != nullptr ? province->culture : 0;
}

int CProvinceRecordsForMap::TradeCentreSeat(int id) const
{
    const CProvince* province = GetProvince(id);
    // The answer is the location stored in the linked trade centre, not the id asked about; 0 when
    // the province has no centre.
    return province != nullptr && province->centreOfTrade != nullptr ? province->centreOfTrade->location : 0;
}

CProvinceRecordsForMap& ProvinceRecordsForMap()
{
    // Built at the first call and shared by every caller afterwards.
    static CProvinceRecordsForMap records;
    return records;
}

void CProvinceRecordsForMap::DrawDecorations(int id)
{
    CProvince* province = GetProvince(id);
    // Both conditions are read at each call, so switching the landscape display or hiding the
    // province takes effect at the next draw.
    if (province != nullptr && province->visible && (MapDisplayFlags() & kDisplayLandscape) != 0)
        province->DrawDecorations();
}
