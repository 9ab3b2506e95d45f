#pragma once

class CCountry;

// Bringing a country into the open scenario and taking it out again, with
// everything else in the scenario that names it.

// Creates the country's record, offers it among the scenario's selectable
// nations (which makes it a major country, as reading the file would) and
// answers it. Null when the id is outside 1..339 or the country exists.
CCountry* AddCountryToScenario(int countryId);

// Takes the country out of the scenario: it leaves the selectable nations,
// every other country forgets its relation and dates with it, its
// provinces lose their owner and controller (a province it occupies goes
// back to its owner's control) and every province its known mark, it leaves every alliance and war (and wars left without a side
// end), its merchants leave their centres of trade, it stops leading a
// religion, and its record is destroyed with its settlements, units,
// rulers and leaders. The rebels cannot be dropped. False when nothing was
// dropped.
bool DropCountryFromScenario(int countryId);
