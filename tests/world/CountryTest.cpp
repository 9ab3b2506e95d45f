/*
 * Checks how a country reads its block and how gaining or losing land spreads to its cities,
 * trading posts and provinces. Reading tests mostly go through the helper Read, which builds
 * country 7 anew, while the others fill the country table by hand and call the methods directly.
 * Countries, provinces and script identifiers are global, so the fixture resets them around each
 * test. Several tests depend on the order of fields in the text, because one field can overwrite
 * what another has set.
 */
#include "world/Country.h"

#include "world/CountryTable.h"
#include "base/FixedText.h"
#include "world/City.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"
#include "world/TradingPost.h"

#include "script/IdentifierRegistry.h"
#include "support/ScriptText.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class CountryTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetAllProvinces();
        InitIdentifiers({});
    }
    void TearDown() override
    {
        DestroyCountries();
        ResetAllProvinces();
        InitIdentifiers({});
    }

    // A new country (id 7) that reads the fields as the rest of its block.
    CCountry* Read(const std::string& fields)
    {
        // Frees slot 7 for the new country. A pointer from an earlier call is dead from here on,
        // so a test has to finish with one country before it reads the next.
        DestroyCountries();
        CCountry* country = CreateCountry(7);
        bool atEnd = false;
        // The text closes a brace that it does not open, since the fields are read as from inside
        // a block already begun. The flag must be true as well, so that nothing is left over
        // behind that brace.
        EXPECT_EQ(ReadScriptBlock(*country, "tag = XXX " + fields + " }", &atEnd), 0) << fields;
        EXPECT_TRUE(atEnd) << fields;
        return country;
    }

    CRecordingPlatform platform;
};

TEST_F(CountryTest, AddCityTakesTheProvinceAndNamesTheCity)
{
    CProvince& province = *GetProvince(20);
    CopyBounded(province.cityName, "Harbourtown");
    province.portSeaZone = 900;
    CCountry* england = CreateCountry(1);

    CCity* city = england->AddCity(20);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(province.city, city);
    EXPECT_STREQ(city->name, "Harbourtown");
    EXPECT_EQ(city->population, 100.0f);
    EXPECT_EQ(england->cities.Head()->item, city);
    EXPECT_EQ(province.owner, england);
    EXPECT_EQ(province.controller, england);
    EXPECT_TRUE(GetProvince(900)->knownBy[1]); // its port's sea zone
    EXPECT_FALSE(province.knownBy[1]);         // but not the province itself

    CTradingPost* post = england->AddTradingPost(21);
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(post->level, 1.0f);
    EXPECT_EQ(GetProvince(21)->tradingPost, post);
    EXPECT_EQ(GetProvince(21)->owner, england);

    // For both kinds of settlement 0 and below are refused, and so are 1615 and above. The count
    // after the loop shows that no half-made city stays in the list.
    for (int bad : {0, -3, 1615, 5000}) {
        EXPECT_EQ(england->AddCity(bad), nullptr) << bad;
        EXPECT_EQ(england->AddTradingPost(bad), nullptr) << bad;
    }
    EXPECT_EQ(england->cities.Count(), 1);
}

TEST_F(CountryTest, AGainedSettlementEndsPeacefulOccupations)
{
    CCountry* england = CreateCountry(1);
    CCountry* france = CreateCountry(2);
    CCountry* rebels = CreateCountry(339);
    england->AddCity(30);
    england->AddCity(31);
    // France and England are not at war, so this occupation has no ground to last once the
    // countries are updated.
    GetProvince(30)->SetController(france);
    GetProvince(31)->SetController(rebels);

    france->AddCity(40); // any country's new settlement updates every country
    EXPECT_EQ(GetProvince(30)->controller, england);
    EXPECT_EQ(GetProvince(31)->controller, rebels); // rebels are hostile and not a real country

    // No war exists in this test, so hostility comes from the ids alone: a country that is not
    // real is hostile in both directions, while two real ones are at peace.
    EXPECT_TRUE(england->IsHostileTo(337));
    EXPECT_TRUE(rebels->IsHostileTo(2));
    EXPECT_FALSE(england->IsHostileTo(1));
    EXPECT_FALSE(england->IsHostileTo(2));
    for (int id : {0, 80, 335, 336, 337, 338, 339})
        EXPECT_FALSE(IsRealCountry(id)) << id;
    EXPECT_TRUE(IsRealCountry(1));
    EXPECT_TRUE(IsRealCountry(334));
}

TEST_F(CountryTest, NumbersFlagsAndSharesAreReadAsTheirFieldsAllow)
{
    // The fields follow different rules. The badboy value is cut from 2.9 to 2, and major stays
    // set once it has been yes. The 9 colonists are kept as read, although AddColonists would hold
    // them to 6.
    CCountry* country = Read("treasury = abc badboy = 2.9 colonists = 9 major = yes major = no "
                             "vp = 10 manpower = 12abc loansize = 150");
    EXPECT_EQ(country->treasury, 0.0f);
    EXPECT_EQ(country->badboy, 2);
    EXPECT_EQ(country->colonists, 9.0f);
    EXPECT_TRUE(country->major);
    EXPECT_EQ(country->startVp, 10.0f);
    EXPECT_EQ(country->vp, 10.0f);
    EXPECT_EQ(country->manpower, 10.0f); // "12abc" is a word, not a number
    EXPECT_EQ(country->loanSize, 150);

    // The first vp also becomes the starting value. A later one changes vp alone.
    country = Read("vp = 10 vp = 25");
    EXPECT_EQ(country->startVp, 10.0f);
    EXPECT_EQ(country->vp, 25.0f);
    EXPECT_TRUE(platform.Texts().empty());
}

TEST_F(CountryTest, TheBudgetSharesAreMadeToAddUpToOne)
{
    struct Case {
        const char* shares;
        float naval, land, stability, te, pe, treasury;
    };
    // Shares are held between 0 and 1 and served until the whole is used up. In the first case
    // naval and land take 0.9, so stability gets 0.1 of its 0.3 and nothing is left for the rest.
    // In the second the treasury takes the remainder, 1, whatever the block gave it. In the third
    // 7 becomes 1 and -2 becomes 0.
    const Case cases[] = {
        {"navalpercentage = 0.5 landpercentage = 0.4 stabilitypercentage = 0.3 tepercentage = 0.2 "
         "pepercentage = 0.2",
         0.5f, 0.4f, 0.1f, 0.0f, 0.0f, 0.0f},
        {"navalpercentage = 0 landpercentage = 0 stabilitypercentage = 0 tepercentage = 0 pepercentage = 0 "
         "treasurypercentage = 0.3",
         0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f},
        {"navalpercentage = 7 landpercentage = -2", 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        const CCountry* country = Read(c.shares);
        // The remainder comes from float subtraction and may miss 0.1 by a last digit, hence the
        // comparison with a tolerance.
        EXPECT_FLOAT_EQ(country->navalPercentage, c.naval) << c.shares;
        EXPECT_FLOAT_EQ(country->landPercentage, c.land) << c.shares;
        EXPECT_FLOAT_EQ(country->stabilityPercentage, c.stability) << c.shares;
        EXPECT_FLOAT_EQ(country->tePercentage, c.te) << c.shares;
        EXPECT_FLOAT_EQ(country->pePercentage, c.pe) << c.shares;
        EXPECT_FLOAT_EQ(country->treasuryPercentage, c.treasury) << c.shares;
    }
}

TEST_F(CountryTest, TheReligionTypeResetsTolerancesAndCounterReformFollowsCatholic)
{
    // The tolerance stands before the type, so the reset that comes with the type wipes the 0.5
    // again.
    CCountry* country = Read("religion = { catholic = 0.5 type = catholic }");
    for (float tolerance : country->religion.tolerance)
        EXPECT_EQ(tolerance, 0.0f);
    EXPECT_EQ(CountryStateReligion(7), RELIGION_CATHOLIC);

    // With the type first the 0.5 survives. The 0.9 for counterreform does not, because that
    // tolerance is taken from the catholic one.
    country = Read("religion = { type = catholic catholic = 0.5 counterreform = 0.9 }");
    EXPECT_EQ(country->religion.tolerance[RELIGION_CATHOLIC], 0.5f);
    EXPECT_EQ(country->religion.tolerance[RELIGION_CREFCATHOLIC], 0.5f);

    // The editor changes the state religion with the same reset.
    country->religion.SetStateReligion(RELIGION_SUNNI);
    EXPECT_EQ(country->religion.type, RELIGION_SUNNI);
    for (float tolerance : country->religion.tolerance)
        EXPECT_EQ(tolerance, 0.0f);
    country->religion.tolerance[RELIGION_PAGAN] = 0.7f;
    country->religion.SetStateReligion(kReligionCount); // no such religion: nothing changes
    EXPECT_EQ(country->religion.type, RELIGION_SUNNI);
    EXPECT_EQ(country->religion.tolerance[RELIGION_PAGAN], 0.7f);
}

TEST_F(CountryTest, TheCapitalIsTheMarkedCityElseTheStrongestFortress)
{
    // No city is marked, so the fortress level decides. Provinces 21 and 22 tie at 5, and the city
    // read first keeps the title.
    CCountry* country = Read("city = { location = 20 fortress = { level = 2 } } "
                             "city = { location = 21 fortress = { level = 5 } } "
                             "city = { location = 22 fortress = { level = 5 } }");
    EXPECT_EQ(country->capital, 21);
    EXPECT_TRUE(GetProvince(21)->IsCapital());
    EXPECT_FALSE(GetProvince(22)->IsCapital());

    // The mark wins although the city in province 20 was read earlier. A country without cities
    // ends up with kNoCapital.
    country = Read("city = { location = 20 } city = { location = 23 capital = yes }");
    EXPECT_EQ(country->capital, 23);
    EXPECT_EQ(Read("treasury = 1")->capital, CCountry::kNoCapital);
}

TEST_F(CountryTest, OwningAProvinceTakesItsSettlementsFromTheirCountry)
{
    CCountry* first = CreateCountry(8);
    ASSERT_EQ(ReadScriptBlock(*first, "tag = XXX city = { location = 30 capital = yes } "
                                      "tradingpost = { location = 31 } ownedprovinces = { 30 31 } }"),
              0);
    // The block names provinces and no settlements, yet the city and the trading post move over,
    // because they follow the owner of their province.
    CCountry* second = CreateCountry(9);
    ASSERT_EQ(ReadScriptBlock(*second, "tag = XXX ownedprovinces = { 30 31 } }"), 0);
    EXPECT_TRUE(first->cities.IsEmpty());
    EXPECT_TRUE(first->tradingPosts.IsEmpty());
    ASSERT_EQ(second->cities.Count(), 1);
    EXPECT_EQ(second->tradingPosts.Count(), 1);
    EXPECT_EQ(GetProvince(30)->owner, second);
    EXPECT_TRUE(first->ownedProvinces.IsEmpty());
    // The capital mark went with the move; the new owner chose its capital again.
    EXPECT_EQ(second->capital, 30);

    // A country losing its capital city chooses another at once.
    CCountry* third = CreateCountry(10);
    ASSERT_EQ(ReadScriptBlock(*third, "tag = XXX ownedprovinces = { 40 41 } city = { location = 40 } "
                                      "city = { location = 41 fortress = { level = 3 } } }"),
              0);
    EXPECT_EQ(third->capital, 41);
    // The third country reads nothing here. It loses province 41 with its capital city, and the
    // choice falls on the city that remains, in 40.
    ASSERT_EQ(ReadScriptBlock(*second, "tag = XXX ownedprovinces = { 41 } }"), 0);
    EXPECT_EQ(third->capital, 40);
    EXPECT_TRUE(GetProvince(40)->IsCapital());
}

TEST_F(CountryTest, AgentsAreHeldBetweenZeroAndSix)
{
    CCountry* country = CreateCountry(7);
    country->AddMerchants(4.5f);
    // The limit applies to the sum: 4.5 and 4.5 would make 9, and 6 are kept.
    country->AddMerchants(4.5f);
    EXPECT_EQ(country->merchants, 6.0f);
    country->AddColonists(-2.0f);
    EXPECT_EQ(country->colonists, 0.0f);
    // Written straight into the field, so the floor of zero has to come from GetInflation.
    country->inflation = -3.0f;
    EXPECT_EQ(country->GetInflation(), 0.0f);
}

} // namespace
