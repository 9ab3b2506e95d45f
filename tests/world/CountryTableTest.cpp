/*
 * Creates and destroys countries by id and checks what that does to the provinces, cities and
 * trading posts tied to them. Countries and provinces sit in tables shared by the whole test
 * program, so the fixture clears both after each test. Pointers run from provinces to countries
 * and settlements, which is why the second test looks at provinces after their countries are gone.
 * The last test fills the country database from a file in a temporary directory before it creates
 * anything.
 */
#include "world/CountryTable.h"

#include "base/DataPath.h"
#include "data/CountryDatabase.h"
#include "data/CountryTags.h"
#include "support/TestFiles.h"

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
        // Countries go first, while their provinces are still linked to them; the reset then
        // leaves fresh provinces for the next test.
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
    // Ids on both sides of the table: creating and looking up both answer null.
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
    // The locations tie the city to province 30 and the post to province 31, whose pointers must
    // be null once the owner is destroyed.
    auto* city = new CCity;
    city->SetLocation(30);
    owner.cities.Add(city);
    auto* post = new CTradingPost;
    post->SetLocation(31);
    owner.tradingPosts.Add(post);

    // A country outside the table is not the table's to let go.
    CCountry stray(5);
    GetProvince(40)->owner = &stray;
    GetProvince(41)->controller = &stray;

    DestroyCountries();
    EXPECT_EQ(province.owner, nullptr);
    EXPECT_EQ(province.controller, nullptr);
    EXPECT_EQ(province.city, nullptr);
    EXPECT_EQ(GetProvince(31)->tradingPost, nullptr);
    // The stray carries id 5 but is not in the table, so its pointers survive: an id alone does
    // not make a country the table's.
    EXPECT_EQ(GetProvince(40)->owner, &stray);
    EXPECT_EQ(GetProvince(41)->controller, &stray);

    // One country destroyed alone lets go of its provinces too.
    GetProvince(42)->SetOwner(CreateCountry(3));
    EXPECT_TRUE(DestroyCountry(3));
    EXPECT_EQ(GetProvince(42)->owner, nullptr);
}

TEST_F(CountryTableTest, SettlementsAreDetachedFromTheListThatHoldsThem)
{
    CCountry& a = *CreateCountry(1);
    CCountry& b = *CreateCountry(2);
    CCity city;
    CTradingPost post;
    b.cities.Add(&city);
    a.tradingPosts.Add(&post);
    // The city's holder is the second country, so the search must go past the first.
    // DetachTradingPost only tells whether a holder was found.
    EXPECT_EQ(DetachCity(&city), &b);
    EXPECT_TRUE(DetachTradingPost(&post));
    EXPECT_TRUE(b.cities.IsEmpty());
    EXPECT_TRUE(a.tradingPosts.IsEmpty());
    EXPECT_EQ(DetachCity(&city), nullptr);
    EXPECT_FALSE(DetachTradingPost(&post));
}

TEST_F(CountryTableTest, ANewCountryStartsFromItsRowOfTheCountryDatabase)
{
    CTempDir data;
    data.Write("db/country.csv", "Tag;A;B;Group;I1;I2;I3;I4;P0;P1;P2;P3;P4;P5;P6;P7;X;\n"
                                 "SWE;Red;Red;Orthodox;SWE;SWE;SWE;SWE;1;2;3;4;5;6;7;8;0;\nEND;\n");
    SetDataDirectory(data.Path());
    LoadCountryDatabase();
    SetDataDirectory(".");

    // Both countries are created while the row is loaded. The database is reset before the checks,
    // so a country must keep its own values.
    CCountry* sweden = CreateCountry(TagToCountryId("SWE"));
    CCountry* denmark = CreateCountry(TagToCountryId("DAN"));
    ResetCountryDatabase();
    ASSERT_NE(sweden, nullptr);
    for (int i = 0; i < CDomesticPolicy::kSliderCount; ++i)
        EXPECT_EQ(sweden->policy.Slider(i), i + 1);
    EXPECT_EQ(sweden->technology.group, TECH_ORTHODOX);
    EXPECT_EQ(sweden->technology.stability.GetLevel(), 3);
    // Without a row: the defaults, exotic.
    EXPECT_EQ(denmark->technology.group, TECH_EXOTIC);
    EXPECT_EQ(denmark->policy.Slider(0), 0);
    EXPECT_EQ(sweden->relations.Entry(7)->owner, sweden);
    EXPECT_EQ(sweden->monarch, nullptr);
}

} // namespace
