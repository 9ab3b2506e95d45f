#pragma once

// The scenario's countries, by country id (slots 0 to 339).
//
// The country records and their reader are not part of the program yet:
// country blocks of a scenario are passed over, so only code (the province
// records' tests among it) creates countries here. What the table offers is
// the least the province records need; the country records fill it in.

class CCity;
class CCountry;
class CTradingPost;

inline constexpr int kCountrySlotCount = 340;

// The record in a slot; null when the slot is empty or the id is outside
// 0..339.
CCountry* GetCountry(int countryId);

// Creates the record of an empty slot and answers it; null when the id is
// outside 0..339 or the slot is taken.
CCountry* CreateCountry(int countryId);

// Destroys every record and empties every slot.
void DestroyCountries();

bool CountryExists(int countryId);

// The state religion of an existing country; -1 when it does not exist. The
// religion block comes with the country records; until then every country
// keeps the default religion, pagan.
int CountryStateReligion(int countryId);

// Takes a settlement out of whichever country's list holds it (it need not
// be its province owner's). False when no list holds it.
bool DetachCity(CCity* city);
bool DetachTradingPost(CTradingPost* post);
