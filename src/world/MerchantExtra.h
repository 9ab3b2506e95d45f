#pragma once

#include "script/Date.h"

class CListValue;
class CTokenStream;

// A record a merchant carries from the game's own trade history: a country,
// a province, a date and whether the venture succeeded. The editor keeps it
// and writes it back; nothing in the editor changes it.
class CMerchantExtra {
public:
    // The block after "extra = {": 0 at the closing brace, -1 at the end of
    // the file. A refused field (an unexpected key, a date that is no block)
    // is reported and passed over with its value, and reading goes on.
    int Read(CTokenStream& stream);
    // country (left out while it is 0: "MIN" would read back as a real
    // country), date, location, success.
    CListValue* ToTree() const;

    int location = 0; // stored as read; never used as an index
    int country = 0;
    bool success = false;
    CDate date;

private:
    int ReadField(CTokenStream& stream);
};
