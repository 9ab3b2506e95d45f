#pragma once

#include "world/ProvinceSite.h"

class CListValue;
class CTokenStream;

// A trading post of a country, standing in one province, with a level of at
// most 6 that sets its efficiency.
class CTradingPost : public CProvinceSite {
public:
    static constexpr float kMaxLevel = 6.0f;

    CTradingPost();
    // The province stops pointing to the trading post (if it still does).
    ~CTradingPost() override;

    // Stores 6 for anything above 6, any other value as it is.
    void SetLevel(float value);
    float Efficiency() const { return level * 0.1f + 0.4f; }

    bool SetLocation(int provinceId) override;

    // The block after "tradingpost = {": 0 at the closing brace, -1 at the
    // end of the file. An unexpected field is reported and passed over with
    // its value, and reading goes on with the next field.
    int Read(CTokenStream& stream) override;
    // The level is saved as its whole part.
    CListValue* ToTree() const;

    float level = 0.0f;
};
