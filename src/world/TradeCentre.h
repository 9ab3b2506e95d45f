#pragma once

#include "world/Merchant.h"
#include "world/ProvinceIds.h"

#include <memory>

class CListValue;
class CTokenStream;

// A province where countries keep merchants: at most one merchant per
// country id. The scenario's list of centres owns it and links its province
// to it (the seat).
class CTradeCentre {
public:
    static constexpr int kMerchantSlotCount = kCountryIndexCount;

    CTradeCentre();
    ~CTradeCentre();
    CTradeCentre(const CTradeCentre&) = delete;
    CTradeCentre& operator=(const CTradeCentre&) = delete;

    // The seat, a province 1..1614; false, with nothing changed, for any
    // other id. Only for a centre outside the list: the list links the seat
    // when it takes the centre.
    bool SetLocation(int provinceId);

    // The block after "cot = {": 0 at the closing brace, -1 at the end of the
    // file. A refused field (an unexpected key, an illegal province id, a
    // merchant without a country) is reported and passed over with its
    // value, and reading goes on. A second merchant of a country replaces
    // the first.
    int Read(CTokenStream& stream);
    // location, then a merchant pair per country that has one, by country id.
    CListValue* ToTree() const;

    // The merchant of a country; null when it has none or the id is no
    // country id.
    CMerchant* Merchant(int countryId) const;
    // Puts the merchant in its country's slot, destroying one held there.
    // False, with the merchant destroyed, when its country is not 1..339.
    bool SetMerchant(std::unique_ptr<CMerchant> merchant);
    // Destroys the country's merchant, if any.
    void RemoveMerchant(int countryId);
    bool HasMerchants() const;
    // Moves every merchant of the other centre here; one of a country this
    // centre already has replaces it, as a later merchant block does.
    void TakeMerchantsOf(CTradeCentre& other);
    // The whole parts of the merchants' levels, added up.
    int MerchantTotal() const;

    int location = 0;
    int listIndex = -1; // the slot in the list; -1 outside it

private:
    int ReadField(CTokenStream& stream);
    int ReadMerchant(CTokenStream& stream);

    std::unique_ptr<CMerchant> merchants[kMerchantSlotCount];
};
