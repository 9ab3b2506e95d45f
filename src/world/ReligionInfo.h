#pragma once

#include "data/Religion.h"

class CListValue;
class CTokenStream;

// A country's state religion and its tolerance of each religion. The
// counter-reformed catholics are always tolerated as the catholics are.
class CReligionInfo {
public:
    // The block after "religion = {": "type" names the state religion and
    // resets every tolerance (so it should come first); "<religion> = n"
    // sets a tolerance. Anything else is reported and passed over. 0 at the
    // closing brace, -1 at the end of the file.
    int Read(CTokenStream& stream);
    // type (left out for a value outside the religions), then the eleven
    // tolerances in the file's order.
    CListValue* ToTree() const;

    // Makes religion the state religion with every tolerance back at 0, as
    // a "type" statement does; a value outside the religions changes nothing.
    void SetStateReligion(int religion);

    float tolerance[kReligionCount] = {};
    int type = RELIGION_PAGAN;

private:
    int ReadField(CTokenStream& stream);
};
