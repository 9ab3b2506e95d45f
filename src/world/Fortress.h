#pragma once

#include "script/Date.h"

class CListValue;
class CTokenStream;

// The fortress of a city: a level from 0 to 6, and whether (and since when)
// it is being raised.
class CFortress {
public:
    static constexpr float kMaxLevel = 6.0f;

    CFortress();
    virtual ~CFortress();

    // Stores the level limited to 0..6.
    virtual void SetLevel(float value);
    // The block after "fortress = {": 0 at the closing brace, -1 at the end
    // of the file. An unexpected field is reported and passed over with its
    // value, and reading goes on with the next field.
    virtual int Read(CTokenStream& stream);
    CListValue* ToTree() const;

    // A fortress without level or increase is not saved.
    bool IsWorthSaving() const { return level > 0.0f || increase; }

    float level = 0.0f;
    bool increase = false;
    CDate date;
};
