/*
 * Gives the fixed answers for a scenario without countries.
 */
#include "countries/CountryTable.h"

bool CountryExists(int /*countryId*/)
{
    return false;
}

int CountryStateReligion(int /*countryId*/)
{
    return -1;
}
