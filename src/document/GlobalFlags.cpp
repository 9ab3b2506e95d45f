/*
 * Holds the one flags record in a function-local static, replaced or dropped as scenarios open and
 * close, and answers whether a flag counts, which for flag 0 can depend on two countries'
 * religions.
 */
#include "document/GlobalFlags.h"

#include "world/CountryTable.h"

namespace {

std::unique_ptr<CGlobalFlags>& Record()
{
    static std::unique_ptr<CGlobalFlags> record;
    return record;
}

constexpr int kCounterReformed = 2;
constexpr int kCatholic = 3;

bool HoldsCatholicFaith(int countryId)
{
    const int religion = CountryStateReligion(countryId);
    return religion == kCatholic || religion == kCounterReformed;
}

} // namespace

CGlobalFlags::CGlobalFlags()
{
    SetIdentifier(CIdentifier{8, 1});
}

bool CGlobalFlags::IsSet(int index) const
{
    if (index < 0 || index >= kCount)
        return false;
    if (index != 0)
        return flags[index];
    if (CountryExists(8) && HoldsCatholicFaith(8))
        return flags[0];
    if (CountryExists(5) && HoldsCatholicFaith(5))
        return flags[0];
    // With flags 0 and 4 both set and neither country qualifying, flag 0 does not count.
    return !flags[4] && flags[0];
}

CGlobalFlags* GlobalFlags()
{
    return Record().get();
}

void CreateGlobalFlags()
{
    Record() = std::make_unique<CGlobalFlags>();
}

void DestroyGlobalFlags()
{
    Record().reset();
}
