#pragma once

#include "base/Result.h"
#include "world/TradeCentre.h"

#include <memory>
#include <span>

class CProvince;

// The scenario's centres of trade, at most 57, in list order. The list owns
// them and keeps the provinces' centre links: a centre's seat province
// points to it from Add on, other provinces point to the centre they are
// assigned to, and no province is left pointing to a centre the list has
// destroyed.
class CTradeCentreList {
public:
    static constexpr int kCapacity = 57;

    CTradeCentreList();
    ~CTradeCentreList(); // clears
    CTradeCentreList(const CTradeCentreList&) = delete;
    CTradeCentreList& operator=(const CTradeCentreList&) = delete;

    // Why Add would refuse the centre: it has no seat province, its province
    // already is the seat of a centre of the list, or the list is full.
    CResult CanAdd(const CTradeCentre& centre) const;
    // Takes the centre into the next slot and links its seat to it (other
    // provinces keep their centre until they are assigned again). A centre
    // that CanAdd refuses is destroyed, no province pointing to it, and Add
    // answers false.
    bool Add(std::unique_ptr<CTradeCentre> centre);
    // Destroys a centre of the list with its merchants (a centre that is not
    // in the list is left alone); the last centre moves into its slot. Every
    // province that pointed to it is assigned again.
    void Remove(CTradeCentre* centre);
    // Destroys every centre; no province keeps a link to one of them.
    void Clear();

    // The province points to a centre whose seat it is.
    bool IsSeat(int provinceId) const;
    // Links the province (0..1614; other ids are ignored) to its centre: the
    // centre seated there; else, for an owned land province, the nearest
    // centre; else none.
    void AssignProvince(int provinceId);
    // AssignProvince for every province 0..1614.
    void AssignAllProvinces();

    // A country's merchants leave every centre.
    void RemoveMerchantsOf(int countryId);

    int Count() const { return count; }
    // The centre in slot index; null outside 0..Count()-1.
    CTradeCentre* At(int index) const;
    // The centre seated in the province, or null.
    CTradeCentre* SeatedAt(int provinceId) const;

private:
    struct CSeat;
    // Fills seats with where each centre sits; answers how many there are.
    int TakeSeats(CSeat (&seats)[kCapacity]) const;
    static CTradeCentre* CentreFor(int provinceId, const CProvince& province, std::span<const CSeat> seats);
    // The centre nearest to a province that is no centre's seat.
    static CTradeCentre* NearestCentre(const CProvince& province, std::span<const CSeat> seats);
    bool Holds(const CTradeCentre* centre) const;

    std::unique_ptr<CTradeCentre> slots[kCapacity];
    int count = 0;
};

// The open scenario's list.
CTradeCentreList& TradeCentres();
