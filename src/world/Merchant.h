#pragma once

#include "base/OwningList.h"
#include "world/MerchantExtra.h"

class CListValue;
class CTokenStream;

// A country's merchant at a centre of trade: its level (at most 6), a value,
// and the extra records it carries, in reading order.
class CMerchant {
public:
    static constexpr float kMaxLevel = 6.0f;

    // The block after "merchant = {": 0 at the closing brace, -1 at the end
    // of the file. A refused field is reported and passed over with its
    // value, and reading goes on. A tag that names no country leaves the
    // merchant without one (country 0); the centre refuses such a merchant.
    int Read(CTokenStream& stream);
    // tag, level, value, then one extra pair per extra.
    CListValue* ToTree() const;

    // Levels above 6 are stored as 6; lower ones (negative too) as given.
    void SetLevel(float newLevel);
    // Also gives the country to every extra already held: extras read before
    // the tag take the merchant's country.
    void SetCountry(int countryId);

    float level = 0.0f;
    int country = 0;
    float value = 0.0f;
    COwningList<CMerchantExtra> extras;

private:
    int ReadField(CTokenStream& stream);
};
