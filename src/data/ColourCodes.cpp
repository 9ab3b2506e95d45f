/*
 * Turns colour names into codes and back, a code being the name's position in the table.
 */
#include "data/ColourCodes.h"

#include "base/NameIndex.h"

const char* const ColourNameTable[kColourCodeCount] = {
    "Black",      "Green",       "Orange",      "LightBlue", "LightGray",  "LightBrown",
    "DarkYellow", "Yellow",      "DarkGray",    "LightYellow", "Gray",     "DarkGreen",
    "Blue",       "LightRed",    "White",       "DarkBrown", "Red",        "LightGreen",
    "LightOrange", "Brown",      "DarkBlue",    "DarkRed",   "DarkOrange",
};

int ColourCode(const char* name)
{
    static const CNameIndex names(ColourNameTable);
    const int code = names.Find(name);
    // A miss shares its code with a real name: both LightOrange and an unlisted word give 18.
    return code >= 0 ? code : kUnknownColourCode;
}

const char* ColourName(int code)
{
    return code >= 0 && code < kColourCodeCount ? ColourNameTable[code] : nullptr;
}
