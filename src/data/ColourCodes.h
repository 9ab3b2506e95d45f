#pragma once

// The colour names of the country database and their codes. Names are
// matched without regard to ASCII case.

inline constexpr int kColourCodeCount = 23;

// The names, indexed by code.
extern const char* const ColourNameTable[kColourCodeCount];

// The code of a name; 18 (LightOrange) for a name not in the table.
int ColourCode(const char* name);

// The name of a code; null outside 0..22.
const char* ColourName(int code);

inline constexpr int kUnknownColourCode = 18;
