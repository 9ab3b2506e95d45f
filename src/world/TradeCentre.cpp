/*
 * Holds one centre's seat province and its merchants, each kept in the slot numbered by its
 * country id. Reading sends every field of the block through ReadField, which hands merchant
 * blocks on to ReadMerchant; SetMerchant then files the result by country. Saving walks the same
 * slots in order. Changing the seat here touches no province's link to the centre.
 */
#include "world/TradeCentre.h"

#include "base/Numbers.h"
#include "data/CountryTags.h"
#include "script/BlockReader.h"
#include "script/IntValue.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "script/PairValue.h"

#include <utility>

namespace {

// Province 0 is no place on the map, so no centre can stand there.
bool IsSeatProvinceId(int id)
{
    return id >= 1 && id < kProvinceCount;
}

// Guards every index taken from a caller or a file. Slot 0 exists in the array but stays empty,
// because id 0 means no country.
bool IsMerchantCountry(int countryId)
{
    return countryId >= 1 && countryId <= kMaxCountryId;
}

} // namespace

CTradeCentre::CTradeCentre() = default;
CTradeCentre::~CTradeCentre() = default;

bool CTradeCentre::SetLocation(int provinceId)
{
    if (!IsSeatProvinceId(provinceId))
        return false;
    location = provinceId;
    return true;
}

int CTradeCentre::Read(CTokenStream& stream)
{
    return ReadBlock(stream, [this](CTokenStream& s) { return ReadField(s); });
}

int CTradeCentre::ReadField(CTokenStream& stream)
{
    const CToken& value = stream.Value();
    switch (stream.Key().type) {
    case KW_location:
        // A value that is not a number leaves the location as it was, without a message.
        if (value.type == TOKEN_NUMBER && !SetLocation(SaturatingAtoi(value.text))) {
            stream.ReportError("illegal province id");
            return -2;
        }
        return 0;
    case KW_merchant:
        if (value.type != TOKEN_LBRACE) {
            stream.ReportError("No left curly");
            return -2;
        }
        return ReadMerchant(stream);
    default:
        stream.ReportError("COT : Unexpected field");
        return -2;
    }
}

int CTradeCentre::ReadMerchant(CTokenStream& stream)
{
    auto merchant = std::make_unique<CMerchant>();
    // The merchant's block is read to its end before its country is checked, so the result goes
    // back unchanged even when the merchant is dropped.
    const int result = merchant->Read(stream);
    if (merchant->country == 0)
        stream.ReportError("COT Merchant needs to have a countrytag");
    else
        SetMerchant(std::move(merchant));
    return result;
}

CListValue* CTradeCentre::ToTree() const
{
    auto* list = new CListValue;
    list->Add(MakePair(KW_location, new CIntValue(location)));
    for (const std::unique_ptr<CMerchant>& merchant : merchants) {
        if (merchant)
            list->Add(MakePair(KW_merchant, merchant->ToTree()));
    }
    return list;
}

CMerchant* CTradeCentre::Merchant(int countryId) const
{
    return IsMerchantCountry(countryId) ? merchants[countryId].get() : nullptr;
}

bool CTradeCentre::SetMerchant(std::unique_ptr<CMerchant> merchant)
{
    // The parameter owns the merchant, so returning here destroys it.
    if (!merchant || !IsMerchantCountry(merchant->country))
        return false;
    const int countryId = merchant->country;
    merchants[countryId] = std::move(merchant);
    return true;
}

void CTradeCentre::RemoveMerchant(int countryId)
{
    if (IsMerchantCountry(countryId))
        merchants[countryId].reset();
}

bool CTradeCentre::HasMerchants() const
{
    for (const std::unique_ptr<CMerchant>& merchant : merchants) {
        if (merchant)
            return true;
    }
    return false;
}

void CTradeCentre::TakeMerchantsOf(CTradeCentre& other)
{
    // Moving a merchant out leaves the other centre's slot null.
    for (std::unique_ptr<CMerchant>& merchant : other.merchants) {
        if (merchant)
            SetMerchant(std::move(merchant));
    }
}

int CTradeCentre::MerchantTotal() const
{
    long long total = 0; // levels read from a file may be far below 0
    for (const std::unique_ptr<CMerchant>& merchant : merchants) {
        // Each level loses its fraction before the sum: 1.9 and 2.9 give 3, not 4.
        if (merchant)
            total += SaturatingToInt(merchant->level);
    }
    return ClampToInt(total);
}
