#pragma once

// The scenario's countries, by country id (slots 0 to 339). A slot is
// filled when a scenario's country block or the editor creates the country,
// and emptied when the scenario is cleared or the country dropped.

class CCity;
class CCountry;
class CTradingPost;

inline constexpr int kCountrySlotCount = 340;

// The record in a slot; null when the slot is empty or the id is outside
// 0..339.
CCountry* GetCountry(int countryId);

// Creates the record of an empty slot and answers it; null when the id is
// outside 0..339 or the slot is taken. The new country takes its policy and
// technology group from its row of the country database.
CCountry* CreateCountry(int countryId);

// Destroys every record and empties every slot.
void DestroyCountries();
// Destroys one record (with its settlements, units, rulers and leaders) and
// empties its slot. False when the slot holds none.
bool DestroyCountry(int countryId);

bool CountryExists(int countryId);

// The state religion of an existing country; -1 when it does not exist.
int CountryStateReligion(int countryId);

// Takes a settlement out of whichever country's list holds it (it need not
// be its province owner's). A city answers the country that held it, null
// when none did; a trading post answers false when no list held it.
CCountry* DetachCity(CCity* city);
bool DetachTradingPost(CTradingPost* post);
