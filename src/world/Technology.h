#pragma once

#include "data/TechGroup.h"
#include "world/TechCategory.h"

class CListValue;
class CTokenStream;

// A country's technology: four fields and stability, and the technology
// group. A new record has every level 0 and the latin group.
class CTechnology {
public:
    // The ranges the technology page offers; the reader keeps any level
    // except stability's.
    static constexpr int kMaxLandLevel = 60;
    static constexpr int kMaxNavalLevel = 60;
    static constexpr int kMaxInfraLevel = 10;
    static constexpr int kMaxTradeLevel = 10;

    CTechnology() = default;
    CTechnology(const CTechnology&) = delete;
    CTechnology& operator=(const CTechnology&) = delete;

    // The block after "technology = {": 0 at the closing brace, -1 at the
    // end of the file. A refused field is reported and reading goes on;
    // categories the block does not name keep their values.
    int Read(CTokenStream& stream);
    // land, naval, stability, trade, infra, then group (latin for a group
    // outside the table).
    CListValue* ToTree() const;

    CTechCategory land;
    CTechCategory naval;
    CTechCategory infra;
    CTechCategory trade;
    CStabilityCategory stability;
    int group = TECH_LATIN;

private:
    int ReadField(CTokenStream& stream);
};
