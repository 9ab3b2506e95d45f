#pragma once

#include "script/Date.h"

class CListValue;
class CTokenStream;

// One field of a country's technology (land, naval, infrastructure, trade)
// or its stability: a level and the progress towards the next one.
class CTechCategory {
public:
    CTechCategory() = default;
    virtual ~CTechCategory() = default;
    CTechCategory(const CTechCategory&) = delete;
    CTechCategory& operator=(const CTechCategory&) = delete;

    // The block after "= {": 0 at the closing brace, -1 at the end of the
    // file. A refused field is reported and reading goes on. The level goes
    // through SetLevel.
    int Read(CTokenStream& stream);
    // level, then value (the progress), then the date when the file gave
    // it.
    CListValue* ToTree() const;

    virtual void SetLevel(int n) { level = n; }
    int GetLevel() const { return level; }
    int GetProgress() const { return progress; }

    int level = 0;
    int progress = 0;
    CDate date;
    bool dateGiven = false; // only then is the date written
};

// The category that holds stability, whose level stays within -3..3.
class CStabilityCategory : public CTechCategory {
public:
    static constexpr int kMinLevel = -3;
    static constexpr int kMaxLevel = 3;

    void SetLevel(int n) override;
};
