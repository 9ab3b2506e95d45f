#include "world/TradeCentreList.h"

#include "data/CountryTags.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/Province.h"
#include "world/ProvinceIds.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class TradeCentreListTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetAllProvinces();
        owner = CreateCountry(TagToCountryId("ENG"));
    }
    void TearDown() override
    {
        list.Clear();
        DestroyCountries();
        ResetAllProvinces();
    }

    // A new centre seated in the province, offered to the list.
    CTradeCentre* Offer(int provinceId, bool* taken = nullptr)
    {
        auto centre = std::make_unique<CTradeCentre>();
        centre->location = provinceId;
        CTradeCentre* raw = centre.get();
        const bool added = list.Add(std::move(centre));
        if (taken != nullptr)
            *taken = added;
        return added ? raw : nullptr;
    }

    // A province at the map point (x, y), owned unless said otherwise.
    static void Place(int provinceId, int x, int y, CCountry* country, int terrain = 0)
    {
        CProvince& province = *GetProvince(provinceId);
        province.centre[0] = x;
        province.centre[1] = y;
        province.terrain = terrain;
        province.owner = country;
    }

    static CTradeCentre* CentreOf(int provinceId) { return GetProvince(provinceId)->centreOfTrade; }

    CTradeCentreList list;
    CCountry* owner = nullptr;
};

TEST_F(TradeCentreListTest, AFullListRefusesACentreAndLeavesNoLink)
{
    for (int id = 1; id <= CTradeCentreList::kCapacity; ++id)
        ASSERT_NE(Offer(id), nullptr) << id;
    auto extra = std::make_unique<CTradeCentre>();
    extra->location = 100;
    EXPECT_EQ(list.CanAdd(*extra).Message(), "COT : too many centres of trade (at most 57)");
    EXPECT_FALSE(list.Add(std::move(extra)));
    EXPECT_EQ(list.Count(), CTradeCentreList::kCapacity);
    EXPECT_EQ(CentreOf(100), nullptr);
    EXPECT_EQ(list.At(56)->location, 57);
    EXPECT_EQ(list.At(56)->listIndex, 56);
    EXPECT_EQ(list.At(57), nullptr);
}

TEST_F(TradeCentreListTest, ACentreNeedsAProvinceThatIsNoSeatYet)
{
    CTradeCentre* first = Offer(5);
    ASSERT_NE(first, nullptr);
    struct Case {
        int location;
        std::string message;
    };
    const Case cases[] = {
        {0, "COT needs to have a location"},
        {1615, "COT needs to have a location"},
        {5, "COT : province 5 already is a centre of trade"},
    };
    for (const Case& c : cases) {
        CTradeCentre centre;
        centre.location = c.location;
        EXPECT_EQ(list.CanAdd(centre).Message(), c.message) << c.location;
        bool taken = true;
        Offer(c.location, &taken);
        EXPECT_FALSE(taken) << c.location;
    }
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(CentreOf(5), first);
    EXPECT_TRUE(list.IsSeat(5));
}

// Provinces trade through the centre seated nearest on the map, the world
// wrapping east-west; a seat always keeps its own centre.
TEST_F(TradeCentreListTest, ProvincesJoinTheNearestCentre)
{
    Place(1, 300, 100, nullptr); // seat, not owned
    Place(2, 18800, 100, owner); // seat near the east edge
    Place(3, 300, 100, owner);   // seat at the same point as 1
    Place(4, 5000, 100, owner);
    CTradeCentre* west = Offer(1);
    CTradeCentre* east = Offer(2);
    CTradeCentre* twin = Offer(3);
    ASSERT_NE(twin, nullptr);

    struct Case {
        int x, y;
        CCountry* country;
        int terrain;
        CTradeCentre* expected;
    };
    const Case cases[] = {
        {400, 120, owner, 0, west}, // as near the twin seat: the first listed wins
        {10, 100, owner, 0, east},  // 290 from the west seats, 154 round the seam
        {18900, 100, owner, 4, east},
        {10 + 2 * kWorldWidth, 100, owner, 0, east}, // database points off the map wrap too
        {10 - kWorldWidth, 100, owner, 0, east},
        {18900 - 2 * kWorldWidth, 100, owner, 0, east},
        {400, 120, nullptr, 0, nullptr},
        {400, 120, owner, 5, nullptr}, // water
    };
    for (const Case& c : cases) {
        Place(10, c.x, c.y, c.country, c.terrain);
        list.AssignProvince(10);
        EXPECT_EQ(CentreOf(10), c.expected) << c.x << " " << c.terrain;
        EXPECT_FALSE(list.IsSeat(10));
    }

    list.AssignAllProvinces();
    EXPECT_EQ(CentreOf(1), west); // not owned, still a seat
    EXPECT_EQ(CentreOf(3), twin); // nearest would be the west one, listed first
    EXPECT_EQ(CentreOf(4), west);
    EXPECT_EQ(CentreOf(11), nullptr);
    for (int id : {1, 2, 3})
        EXPECT_TRUE(list.IsSeat(id)) << id;
    EXPECT_FALSE(list.IsSeat(4));
    list.AssignProvince(1615); // no province of the map: ignored
    list.AssignProvince(-1);
}

TEST_F(TradeCentreListTest, RemovingACentreReassignsItsProvinces)
{
    Place(1, 100, 100, owner);
    Place(2, 1000, 100, owner);
    Place(3, 5000, 100, owner);
    Place(4, 150, 100, owner);
    CTradeCentre* first = Offer(1);
    CTradeCentre* second = Offer(2);
    CTradeCentre* third = Offer(3);
    list.AssignAllProvinces();
    ASSERT_EQ(CentreOf(4), first);

    CTradeCentre stranger;
    stranger.location = 2;
    list.Remove(&stranger); // not in the list: nothing happens
    list.Remove(nullptr);
    EXPECT_EQ(list.Count(), 3);

    list.Remove(first);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.At(0), third); // the last centre takes the freed slot
    EXPECT_EQ(third->listIndex, 0);
    EXPECT_EQ(list.At(1), second);
    EXPECT_EQ(CentreOf(1), second); // the old seat is an owned province like any other
    EXPECT_EQ(CentreOf(4), second);
    EXPECT_EQ(CentreOf(3), third);

    list.Remove(third); // the last slot
    list.Remove(second);
    EXPECT_EQ(list.Count(), 0);
    for (int id : {1, 2, 3, 4})
        EXPECT_EQ(CentreOf(id), nullptr) << id;
}

TEST_F(TradeCentreListTest, ClearLeavesNoProvinceLinkedToItsCentres)
{
    for (int id = 1; id <= 4; ++id)
        Place(id, id * 100, 0, owner);
    Offer(1);
    Offer(3);
    list.AssignAllProvinces();
    ASSERT_NE(CentreOf(2), nullptr);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.At(0), nullptr);
    for (int id = 0; id < kProvinceRecordCount; ++id)
        ASSERT_EQ(CentreOf(id), nullptr) << id;
    EXPECT_NE(Offer(1), nullptr); // the seat is free again
}

TEST_F(TradeCentreListTest, ACountrysMerchantsLeaveEveryCentre)
{
    const int england = TagToCountryId("ENG");
    const int france = TagToCountryId("FRA");
    for (int seat : {1, 2}) {
        CTradeCentre* centre = Offer(seat);
        for (int country : {england, france}) {
            auto merchant = std::make_unique<CMerchant>();
            merchant->SetCountry(country);
            centre->SetMerchant(std::move(merchant));
        }
    }
    list.RemoveMerchantsOf(england);
    list.RemoveMerchantsOf(0);
    list.RemoveMerchantsOf(340);
    for (int i = 0; i < list.Count(); ++i) {
        EXPECT_EQ(list.At(i)->Merchant(england), nullptr);
        EXPECT_NE(list.At(i)->Merchant(france), nullptr);
    }
}

} // namespace
