#include "world/TradeCentreList.h"

#include "world/Province.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Squared distance between two centre points; the world wraps east-west, so
// the distance between x and x' is the shorter way round. Points from the
// database may lie anywhere, so the sum is taken in double.
double SquaredDistance(const int (&a)[2], const int (&b)[2])
{
    const long long width = kWorldWidth;
    long long dx = static_cast<long long>(a[0]) - b[0];
    if (dx < -width || dx >= width) // a division only for points off the map
        dx %= width;
    if (dx < 0)
        dx += width;
    if (width - dx < dx)
        dx = width - dx;
    const double dy = static_cast<double>(a[1]) - b[1];
    return static_cast<double>(dx) * static_cast<double>(dx) + dy * dy;
}

} // namespace

// A centre with its seat's point, looked up once for a pass over provinces.
struct CTradeCentreList::CSeat {
    int location;
    int point[2];
    CTradeCentre* centre;
};

CTradeCentreList::CTradeCentreList() = default;

CTradeCentreList::~CTradeCentreList()
{
    Clear();
}

CTradeCentreList& TradeCentres()
{
    static CTradeCentreList list;
    return list;
}

CResult CTradeCentreList::CanAdd(const CTradeCentre& centre) const
{
    if (centre.location < 1 || centre.location >= kProvinceCount)
        return CResult::Failure("COT needs to have a location");
    if (SeatedAt(centre.location) != nullptr)
        return CResult::Failure("COT : province " + std::to_string(centre.location) +
                                " already is a centre of trade");
    if (count >= kCapacity)
        return CResult::Failure("COT : too many centres of trade (at most " + std::to_string(kCapacity) + ")");
    return CResult::Ok();
}

bool CTradeCentreList::Add(std::unique_ptr<CTradeCentre> centre)
{
    // A refused centre never linked a province (only Add links), so letting
    // it go leaves nothing behind.
    if (!centre || !CanAdd(*centre))
        return false;
    centre->listIndex = count;
    GetProvince(centre->location)->centreOfTrade = centre.get();
    slots[count++] = std::move(centre);
    return true;
}

void CTradeCentreList::Remove(CTradeCentre* centre)
{
    if (!Holds(centre))
        return;
    std::vector<int> orphaned;
    for (int id = 0; id < kProvinceRecordCount; ++id) {
        CProvince& province = *GetProvince(id);
        if (province.centreOfTrade == centre) {
            province.centreOfTrade = nullptr;
            orphaned.push_back(id);
        }
    }
    const int freed = centre->listIndex;
    slots[freed] = std::move(slots[count - 1]);
    slots[freed]->listIndex = freed;
    slots[--count].reset(); // the removed centre when it was the last
    for (int id : orphaned)
        AssignProvince(id);
}

void CTradeCentreList::Clear()
{
    // An empty list has no links to take back (and must not create the
    // province records when it goes at exit).
    if (count == 0)
        return;
    // The centres looked up by halving rather than one by one per province.
    std::vector<const CTradeCentre*> held;
    for (int i = 0; i < count; ++i)
        held.push_back(slots[i].get());
    std::sort(held.begin(), held.end());
    for (int id = 0; id < kProvinceRecordCount; ++id) {
        CProvince& province = *GetProvince(id);
        if (province.centreOfTrade != nullptr &&
            std::binary_search(held.begin(), held.end(), province.centreOfTrade))
            province.centreOfTrade = nullptr;
    }
    for (std::unique_ptr<CTradeCentre>& slot : slots)
        slot.reset();
    count = 0;
}

bool CTradeCentreList::IsSeat(int provinceId) const
{
    const CProvince* province = GetProvince(provinceId);
    return province != nullptr && province->centreOfTrade != nullptr &&
           province->centreOfTrade->location == provinceId;
}

void CTradeCentreList::AssignProvince(int provinceId)
{
    if (!IsProvinceId(provinceId))
        return;
    CSeat seats[kCapacity];
    const int seated = TakeSeats(seats);
    CProvince& province = *GetProvince(provinceId);
    province.centreOfTrade = CentreFor(provinceId, province, std::span<const CSeat>(seats, seated));
}

void CTradeCentreList::AssignAllProvinces()
{
    CSeat seats[kCapacity];
    const std::span<const CSeat> taken(seats, TakeSeats(seats));
    // Each seat once, rather than every seat for every province; the centre
    // listed first keeps a seat that two would share.
    std::vector<CTradeCentre*> seatedAt(kProvinceCount, nullptr);
    for (auto seat = taken.rbegin(); seat != taken.rend(); ++seat) {
        if (seat->location >= 0 && seat->location < kProvinceCount)
            seatedAt[static_cast<std::size_t>(seat->location)] = seat->centre;
    }
    for (int id = 0; id < kProvinceCount; ++id) {
        CProvince& province = *GetProvince(id);
        CTradeCentre* seated = seatedAt[static_cast<std::size_t>(id)];
        province.centreOfTrade = seated != nullptr ? seated : NearestCentre(province, taken);
    }
}

int CTradeCentreList::TakeSeats(CSeat (&seats)[kCapacity]) const
{
    for (int i = 0; i < count; ++i) {
        const CProvince& seat = *GetProvince(slots[i]->location);
        seats[i] = {slots[i]->location, {seat.centre[0], seat.centre[1]}, slots[i].get()};
    }
    return count;
}

// A province trades through the centre whose seat lies nearest on the map
// (ties go to the centre listed first), not through whichever centre happens
// to be listed last: that is where its goods would go, and it stays the same
// however the centres were ordered in the file or by removals. Only owned
// land provinces trade; a seat always keeps its own centre.
CTradeCentre* CTradeCentreList::CentreFor(int provinceId, const CProvince& province, std::span<const CSeat> seats)
{
    for (const CSeat& seat : seats) {
        if (seat.location == provinceId)
            return seat.centre;
    }
    return NearestCentre(province, seats);
}

CTradeCentre* CTradeCentreList::NearestCentre(const CProvince& province, std::span<const CSeat> seats)
{
    if (province.owner == nullptr || province.terrain >= kFirstWaterTerrain)
        return nullptr;
    const CSeat* nearest = nullptr;
    double best = 0.0;
    for (const CSeat& seat : seats) {
        const double distance = SquaredDistance(province.centre, seat.point);
        if (nearest == nullptr || distance < best) {
            nearest = &seat;
            best = distance;
        }
    }
    return nearest != nullptr ? nearest->centre : nullptr;
}

void CTradeCentreList::RemoveMerchantsOf(int countryId)
{
    for (int i = 0; i < count; ++i)
        slots[i]->RemoveMerchant(countryId);
}

CTradeCentre* CTradeCentreList::At(int index) const
{
    return index >= 0 && index < count ? slots[index].get() : nullptr;
}

CTradeCentre* CTradeCentreList::SeatedAt(int provinceId) const
{
    for (int i = 0; i < count; ++i) {
        if (slots[i]->location == provinceId)
            return slots[i].get();
    }
    return nullptr;
}

bool CTradeCentreList::Holds(const CTradeCentre* centre) const
{
    if (centre == nullptr)
        return false;
    for (int i = 0; i < count; ++i) {
        if (slots[i].get() == centre)
            return true;
    }
    return false;
}
