/*
 * Sets up a country from its id, with tag, name and relations, and undoes its ties when it goes.
 * The destructor detaches the provinces before it deletes the settlements.
 */
#include "world/Country.h"

#include "base/FixedText.h"
#include "data/CountryTags.h"
#include "world/City.h"
#include "world/ProvinceTable.h"
#include "world/TradingPost.h"

CCountry::CCountry(int countryId)
{
    SetIdentifier(CIdentifier{kCountryIdentifierType, countryId});
    CopyBounded(tagText, CountryIdToTag(countryId));
    SetName(CountryName(countryId));
    relations.Prepare(this);
    technology.stability.SetLevel(CStabilityCategory::kMaxLevel);
}

CCountry::~CCountry()
{
    if (!provincesLetGo)
        ForgetCountryInProvinces(this);
    cities.DeleteAll();
    tradingPosts.DeleteAll();
}

namespace {

// The country whose AI script is not the default one.
constexpr int kHollandAiCountryId = 4;

} // namespace

void CCountry::SetDefaultAiFile()
{
    // Other countries keep the "default.ai" that aiFile starts with.
    if (Id() == kHollandAiCountryId)
        CopyBounded(aiFile, "holland.ai");
}

void CCountry::ForgetCountry(int otherId)
{
    CRelation* relation = relations.Entry(otherId);
    // Without a relation entry the two date arrays, indexed by the same id, are not touched
    // either.
    if (relation == nullptr)
        return;
    relation->Forget();
    diplomaticDates[otherId] = CDate();
    warDates[otherId] = CDate();
}
