#pragma once

struct CToken;

// The built-in country tags. Country ids 1 to 339 are the positions of the
// three-letter tags in this table; 0 is no country.

inline constexpr int kCountryTagCount = 339;
inline constexpr int kMaxCountryId = 339;

// The table, indexed by country id (entry 0 is unused and empty).
extern const char* const CountryTagTable[kCountryTagCount + 1];

// The id of a tag, compared without regard to ASCII case; 0 when unknown.
int TagToCountryId(const char* tag);

// Whether a token read as a value names a tag: a string, or a keyword whose
// text is a tag (ART is also the keyword `art`), so every written tag reads
// back.
bool IsCountryTagToken(const CToken& token);

// The tag of an id; "MIN" for an id outside 1..339 (0 included).
const char* CountryIdToTag(int id);

// The translated name of a country: the text of its tag in the text database.
const char* CountryName(int id);
