/*
 * Gives a country its identifier and undoes its ties on destruction.
 */
#include "countries/Country.h"

#include "provinces/City.h"
#include "provinces/ProvinceTable.h"
#include "provinces/TradingPost.h"

CCountry::CCountry(int countryId)
{
    SetIdentifier(CIdentifier{kCountryIdentifierType, countryId});
}

CCountry::~CCountry()
{
    // Runs first, while the settlement lists are still filled.
    ForgetCountryInProvinces(this);
    cities.DeleteAll();
    tradingPosts.DeleteAll();
}
