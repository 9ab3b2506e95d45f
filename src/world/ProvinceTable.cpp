/*
 * Holds the one array of province records behind a static pointer and runs the passes that cover
 * it whole. GetProvince and ProvinceRecords create the array on first use, whereas the clearing
 * and forgetting passes that may run without records test the pointer themselves and leave it
 * null. ReadProvinceBlock picks a record from the first field of a block and hands the rest of the
 * stream to that record.
 */
#include "world/ProvinceTable.h"

#include "script/DiagnosticSubject.h"

#include "base/Numbers.h"
#include "world/Province.h"
#include "script/IdentifierRegistry.h"
#include "script/BlockReader.h"
#include "script/KeywordTable.h"
#include "script/TokenStream.h"

#include <algorithm>
#include <vector>

namespace {

// Never freed: settlements and countries destroyed while the program exits
// still clear their provinces' pointers.
CProvince*& Records()
{
    static CProvince* records = nullptr;
    return records;
}

CIdentifiedObject* ProvinceObject(int provinceId)
{
    return GetProvince(provinceId);
}

} // namespace

void CreateProvinceRecords()
{
    // A reference to the static pointer, so the assignment below is what later calls of Records()
    // see. Once it is set, further calls return at once and pointers already handed out stay good.
    CProvince*& records = Records();
    if (records != nullptr)
        return;
    records = new CProvince[kProvinceRecordCount];
    for (int id = 0; id < kProvinceRecordCount; ++id) {
        records[id].id = id;
        records[id].SetIdentifier(kProvinceIdentifierType, id);
    }
    SetProvinceObjectLookup(ProvinceObject);
}

CProvince* GetProvince(int id)
{
    // The limit is the record count, so the colour records 1615 to 1618 are found as well; -1 and
    // 1619 give null.
    if (id < 0 || id >= kProvinceRecordCount)
        return nullptr;
    // Asked for tens of thousands of times per Open: the records exist.
    if (Records() == nullptr) [[unlikely]]
        CreateProvinceRecords();
    return &Records()[id];
}

std::span<CProvince> ProvinceRecords()
{
    CreateProvinceRecords();
    return std::span<CProvince>(Records(), kProvinceRecordCount);
}

void ResetAllProvinces()
{
    for (int id = 0; id < kProvinceRecordCount; ++id) {
        CProvince& province = *GetProvince(id);
        province.ResetScenarioState();
        province.ClearDatabaseFields();
    }
}

void ClearProvinceScenarioStates()
{
    if (Records() == nullptr)
        return;
    for (int id = 0; id < kProvinceRecordCount; ++id)
        Records()[id].ClearScenarioState();
}

void ClearProvinceTradeLinks()
{
    for (int id = 0; id < kProvinceRecordCount; ++id)
        GetProvince(id)->centreOfTrade = nullptr;
}

void ForgetCountryInProvinces(const CCountry* country)
{
    if (country == nullptr || Records() == nullptr)
        return;
    for (int id = 0; id < kProvinceRecordCount; ++id) {
        CProvince& province = Records()[id];
        if (province.owner == country)
            province.owner = nullptr;
        if (province.controller == country)
            province.controller = nullptr;
    }
}

void ForgetCountriesInProvinces(std::span<const CCountry* const> countries)
{
    if (Records() == nullptr)
        return;
    // A sorted copy lets each owner and controller be found by binary search: with 300 countries
    // that is about 9 comparisons instead of up to 300. The caller's span keeps its order.
    std::vector<const CCountry*> going(countries.begin(), countries.end());
    std::sort(going.begin(), going.end());
    const auto isGoing = [&going](const CCountry* country) {
        return country != nullptr && std::binary_search(going.begin(), going.end(), country);
    };
    for (int id = 0; id < kProvinceRecordCount; ++id) {
        CProvince& province = Records()[id];
        if (isGoing(province.owner))
            province.owner = nullptr;
        if (isGoing(province.controller))
            province.controller = nullptr;
    }
}

int ReadProvinceBlock(CTokenStream& stream)
{
    // Taken before anything is read, while the stream stands inside the block, so depth - 1 below
    // means just past its closing brace.
    const int depth = stream.Depth();
    const int head = ReadBlockHead(stream, depth);
    // Only 1 means that a first field is there to look at; any other result already ends the block
    // and is passed on.
    if (head != 1)
        return head;
    const CToken& value = stream.Value();
    const int id = SaturatingAtoi(value.text);
    if (stream.Key().type != KW_id)
        stream.ReportError("id HAS to be first in province");
    else if (value.type != TOKEN_NUMBER || !IsProvinceId(id))
        stream.ReportError("illegal province id");
    else {
        // A named local, so it lives until Read has returned and covers the reading of all the
        // record's fields.
        const CDiagnosticSubject about(CJumpTarget::Province(id));
        return GetProvince(id)->Read(stream);
    }
    // The fields have no province to go to: the block is passed over whole.
    return SkipToDepth(stream, depth - 1);
}
