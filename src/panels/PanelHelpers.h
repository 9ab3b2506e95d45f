#pragma once

#include <string>

class CCity;
class CDate;
class CDialog;
class CTradingPost;

// What the side-panel pages share: filling and setting the common combo
// boxes, and giving a province a settlement on demand.

// Whether the country lists offer the country: ids 1 to 334 but 12 and 200,
// and the rebels (339), which end the lists of every country.
bool IsListedCountry(int countryId);

// Countries 1 to 334 (without 12, 200 and excludedId) by display name, with
// the country id as item data. existingOnly leaves out countries the
// scenario lacks; otherwise those it has are marked " *" and country 339
// ends the list. catholicOnly keeps countries of catholic or counter-reformed
// state religion.
void FillCountryCombo(CDialog& dialog, int comboId, bool existingOnly, int excludedId, bool catholicOnly);

// Years 1418 to 1821, months "01" to "12" (data month - 1), days "01" to "30"
// (data the day number); startEmpty leaves month and day unselected.
void FillDateCombos(CDialog& dialog, int yearId, int monthId, int dayId, bool startEmpty);
// Selects a date's items: the year's own item, month item month, day item
// day - 1. A year outside the list or a day 0 selects nothing: a near year
// shown in its place would be stored back by OK as if the user had chosen it.
void SetDateCombos(CDialog& dialog, int yearId, int monthId, int dayId, const CDate& date);
void ClearDateCombos(CDialog& dialog, int yearId, int monthId, int dayId);

// Province names with the id as item data, in id order: naval lists the sea
// and the given country's provinces with a port; settledOnly those with a
// city or trading post; otherwise every land province.
void FillProvinceCombo(CDialog& dialog, int comboId, bool naval, int countryId, bool settledOnly);

// The province's city, or a new one for its owner (replacing a trading
// post). Null when the province does not exist or has no owner to give it.
CCity* GetOrCreateCity(int provinceId);
CTradingPost* GetOrCreateTradingPost(int provinceId);

// Asks before a command that takes something out of the scenario: a Yes/No
// box with the caption and the question, which adds that Undo brings it
// back. Answers whether the user said Yes.
bool ConfirmRemoval(const std::string& caption, const std::string& question);

inline constexpr int kFirstListedYear = 1418;
inline constexpr int kLastListedYear = 1821;
