#include "data/ColourCodes.h"

#include "base/AsciiCase.h"

const char* const ColourNameTable[kColourCodeCount] = {
    "Black",      "Green",       "Orange",      "LightBlue", "LightGray",  "LightBrown",
    "DarkYellow", "Yellow",      "DarkGray",    "LightYellow", "Gray",     "DarkGreen",
    "Blue",       "LightRed",    "White",       "DarkBrown", "Red",        "LightGreen",
    "LightOrange", "Brown",      "DarkBlue",    "DarkRed",   "DarkOrange",
};

int ColourCode(const char* name)
{
    if (name == nullptr)
        return kUnknownColourCode;
    for (int code = 0; code < kColourCodeCount; ++code) {
        if (AsciiEqualNoCase(ColourNameTable[code], name))
            return code;
    }
    return kUnknownColourCode;
}

const char* ColourName(int code)
{
    return code >= 0 && code < kColourCodeCount ? ColourNameTable[code] : nullptr;
}
