#include "world/CountryTable.h"

#include "world/Country.h"
#include "world/City.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"
#include "world/TradingPost.h"

#include <gtest/gtest.h>

namespace {

class CountryTableTest : public testing::Test {
protected:
    void SetUp() override { ResetAllProvinces(); }
    void TearDown() override
    {
        DestroyCountries();
        ResetAllProvinces();
    }
};

TEST_F(CountryTableTest, SlotsAreFilledOnceAndOnlyWithinTheTable)
{
    CCountry* sweden = CreateCountry(9);
    ASSERT_NE(sweden, nullptr);
    EXPECT_EQ(sweden->Id(), 9);
    EXPECT_EQ(sweden->identifier, (CIdentifier{kCountryIdentifierType, 9}));
    EXPECT_EQ(GetCountry(9), sweden);
    EXPECT_EQ(CreateCountry(9), nullptr); // taken
    EXPECT_TRUE(CountryExists(9));
    EXPECT_EQ(CountryStateReligion(9), 7);
    EXPECT_FALSE(CountryExists(10));
    EXPECT_EQ(CountryStateReligion(10), -1);
    for (const int id : {-1, 340, 100000}) {
        EXPECT_EQ(CreateCountry(id), nullptr) << id;
        EXPECT_EQ(GetCountry(id), nullptr) << id;
    }
    DestroyCountries();
    EXPECT_EQ(GetCountry(9), nullptr);
}

TEST_F(CountryTableTest, ADestroyedCountryLeavesNoPointerBehind)
{
    CCountry& owner = *CreateCountry(1);
    CCountry& occupier = *CreateCountry(2);
    CProvince& province = *GetProvince(30);
    province.SetOwner(&owner);
    province.SetController(&occupier);
    auto* city = new CCity;
    city->SetLocation(30);
    owner.cities.Add(city);
    auto* post = new CTradingPost;
    post->SetLocation(31);
    owner.tradingPosts.Add(post);

    DestroyCountries();
    EXPECT_EQ(province.owner, nullptr);
    EXPECT_EQ(province.controller, nullptr);
    EXPECT_EQ(province.city, nullptr);
    EXPECT_EQ(GetProvince(31)->tradingPost, nullptr);
}

TEST_F(CountryTableTest, SettlementsAreDetachedFromTheListThatHoldsThem)
{
    CCountry& a = *CreateCountry(1);
    CCountry& b = *CreateCountry(2);
    CCity city;
    CTradingPost post;
    b.cities.Add(&city);
    a.tradingPosts.Add(&post);
    EXPECT_TRUE(DetachCity(&city));
    EXPECT_TRUE(DetachTradingPost(&post));
    EXPECT_TRUE(b.cities.IsEmpty());
    EXPECT_TRUE(a.tradingPosts.IsEmpty());
    EXPECT_FALSE(DetachCity(&city));
    EXPECT_FALSE(DetachTradingPost(&post));
}

} // namespace
