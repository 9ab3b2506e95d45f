#pragma once

// The scenario's countries, by country id (1 to 339). The country records and
// their reader are not part of the program yet: country blocks of a scenario
// are passed over, so no country exists and these answers are exact for
// every scenario the program can hold so far.

bool CountryExists(int countryId);

// The state religion of an existing country; -1 when it does not exist.
int CountryStateReligion(int countryId);
