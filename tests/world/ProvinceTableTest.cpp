/*
 * Checks the table of provinces: which ids have records, what is saved, and that opening a
 * scenario starts from clean records. The document tests open scenario text through the fixture,
 * save it again and compare the text, so reading, resetting and writing are tested together.
 */
#include "world/ProvinceTable.h"

#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/City.h"
#include "world/Province.h"
#include "script/IdentifierRegistry.h"
#include "support/ScenarioFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(ProvinceTable, RecordsAreFoundOnlyWithinTheirIds)
{
    CreateProvinceRecords();
    // Both ends of the table and the border at 1614 are tried. Records run on to 1618, but 1615 is
    // no longer a province id although it has a record.
    for (const int id : {0, 1, 1614, 1615, 1618}) {
        ASSERT_NE(GetProvince(id), nullptr) << id;
        EXPECT_EQ(GetProvince(id)->id, id);
        EXPECT_EQ(GetProvince(id)->identifier, (CIdentifier{kProvinceIdentifierType, id}));
        // The registry must lead to the very record in the table, not to an equal one.
        EXPECT_EQ(FindObject({kProvinceIdentifierType, id}), GetProvince(id)) << id;
    }
    for (const int id : {-1, 1619, 100000}) {
        EXPECT_EQ(GetProvince(id), nullptr) << id;
        EXPECT_EQ(FindObject({kProvinceIdentifierType, id}), nullptr) << id;
    }
    EXPECT_TRUE(IsProvinceId(1614));
    EXPECT_FALSE(IsProvinceId(1615));
}

class ProvinceDocumentTest : public testing::Test, public CScenarioFixture {};

TEST_F(ProvinceDocumentTest, ChangedProvincesAreSavedInIdOrder)
{
    // Province 20 appears twice and is still not saved, as both blocks only repeat defaults.
    // Province 3 gives only its tax, and its income of 3 follows from that.
    OpenText("province = { id = 20 income = 0 religion = pagan }\n" // the defaults: not saved
             "province = { id = 1614 storm = yes }\n"
             "province = { id = 3 tax = 3 }\n"
             "province = { id = 20 winter = no }\n");
    EXPECT_TRUE(platform.Shown().empty());
    const std::string saved = SaveToText();
    const std::size_t tail = saved.find("    dutch = no");
    // Must stop the test here, because substr throws when given npos.
    ASSERT_NE(tail, std::string::npos) << saved;
    // Each block after an empty line, in id order, and the history after the last.
    EXPECT_EQ(saved.substr(tail), "    dutch = no \r\n"
                                  "    } \r\n\r\n"
                                  "province = { id = 3 income = 3 tax = 3 } \r\n\r\n"
                                  "province = { id = 1614 storm = yes } \r\n\r\n\r\n"
                                  "history = { } ");
}

TEST_F(ProvinceDocumentTest, NothingOfOneScenarioLeaksIntoTheNext)
{
    OpenText("province = { id = 7 income = 5 winter = yes max = 4 nationalism = { year = 1500 month = june day = 4 }\n"
             "  looted = yes date = { year = 1501 month = may day = 3 } control = { year = 1502 month = july day = 2 } }\n");
    GetProvince(7)->centreOfTrade = reinterpret_cast<CTradeCentre*>(GetProvince(8)); // never used through it
    CCountry& country = *CreateCountry(1);
    // Ties province 9 to a country and a city that the next opening removes; a pointer left in the
    // province would then dangle.
    GetProvince(9)->SetOwner(&country);
    auto* city = new CCity;
    city->SetLocation(9);
    country.cities.Add(city);

    OpenText("", "empty.scn");
    EXPECT_EQ(GetCountry(1), nullptr);
    // Looked up only after the second opening, so that no reference from before it is used.
    const CProvince& seven = *GetProvince(7);
    EXPECT_FALSE(seven.IsModified());
    EXPECT_EQ(seven.income, 0);
    EXPECT_EQ(seven.defaultNatives, 0);
    EXPECT_EQ(seven.centreOfTrade, nullptr);
    EXPECT_EQ(seven.nationalism, CDate());
    EXPECT_EQ(seven.lootedDate, CDate());
    EXPECT_EQ(seven.control, CDate());
    EXPECT_EQ(GetProvince(9)->owner, nullptr);
    EXPECT_EQ(GetProvince(9)->city, nullptr);
    EXPECT_EQ(SaveToText().find("province"), std::string::npos);
}

TEST_F(ProvinceDocumentTest, OpeningTheSameFileTwiceGivesTheSameProvinces)
{
    const std::string path = OpenText("province = { id = 100 income = 4 looted = yes date = { year = 1444 } }\n"
                                      "province = { id = 5 culture = german religion = sunni }\n");
    // Saved before the file is opened again, and under another name than the second save. Values
    // carried over from the first opening would make the two texts differ.
    const std::string first = SaveToText("first.scn");
    OpenFile(path);
    EXPECT_EQ(SaveToText("second.scn"), first);
}

} // namespace
