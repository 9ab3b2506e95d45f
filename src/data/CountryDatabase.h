#pragma once

#include "data/CountryTags.h"
#include "data/TechGroup.h"

// The country database: what "db\country.csv" says of each country tag. A
// new country takes its technology group and policy values from here; the
// colours, the four country-id columns and the further value are kept but not
// used by the editor.
struct CCountryDatabaseRow {
    static constexpr int kCountryIdCount = 4;
    static constexpr int kPolicyCount = 8;

    int colourA = 0;
    int colourB = 0;
    int techGroup = TECH_EXOTIC;
    int countryIds[kCountryIdCount] = {1, 0, 0, 0};
    int policies[kPolicyCount] = {}; // in the order of the policy sliders
    int furtherValue = 0;
};

// The row of a country id, 1..339. Row 0 takes the rows whose tag is not
// known (when the user passes over the error); any other id answers a row
// holding the defaults.
const CCountryDatabaseRow& CountryDatabaseRow(int id);

// Reads "db\country.csv": a header line, then one row per tag, ended by a row
// whose tag is "END". A row overwrites what it names and keeps the rest.
// Unknown tags show "Error in DB".
void LoadCountryDatabase();

// Every row back to its defaults.
void ResetCountryDatabase();

inline constexpr const char* kCountryDatabaseFileName = "db\\country.csv";
