#include "world/Country.h"

#include "world/CountryTable.h"
#include "base/FixedText.h"
#include "world/City.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"
#include "world/TradingPost.h"

#include <gtest/gtest.h>

namespace {

class CountryTest : public testing::Test {
protected:
    void SetUp() override { ResetAllProvinces(); }
    void TearDown() override
    {
        DestroyCountries();
        ResetAllProvinces();
    }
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
    GetProvince(30)->SetController(france);
    GetProvince(31)->SetController(rebels);

    france->AddCity(40); // any country's new settlement updates every country
    EXPECT_EQ(GetProvince(30)->controller, england);
    EXPECT_EQ(GetProvince(31)->controller, rebels); // rebels are hostile and not a real country

    EXPECT_TRUE(england->IsHostileTo(337));
    EXPECT_TRUE(rebels->IsHostileTo(2));
    EXPECT_FALSE(england->IsHostileTo(1));
    EXPECT_FALSE(england->IsHostileTo(2));
    for (int id : {0, 80, 335, 336, 337, 338, 339})
        EXPECT_FALSE(IsRealCountry(id)) << id;
    EXPECT_TRUE(IsRealCountry(1));
    EXPECT_TRUE(IsRealCountry(334));
}

} // namespace
