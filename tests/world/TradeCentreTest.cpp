/*
 * Checks how a trade centre is read from a "cot" block, written back as text, and guarded against
 * bad countries and provinces. Apart from the last test, which calls the setters directly, each
 * test hands script text to ReadScriptBlock and then looks at the centre's fields, its merchant
 * slots or its printed tree. Where messages matter, a CRecordingPlatform is constructed before the
 * read, so that the errors reported meanwhile can be compared. A refused statement is reported,
 * yet the read still returns 0 and goes on behind it.
 */
#include "world/TradeCentre.h"

#include "data/CountryTags.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "support/PrintValue.h"
#include "support/ScriptText.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Errors = std::vector<std::string>;

int Id(const char* tag)
{
    return TagToCountryId(tag);
}

// The 0 is the nesting depth: "cot" starts at the margin and its fields are indented by four
// spaces.
std::string Written(const CTradeCentre& centre)
{
    return PrintField(KW_cot, centre.ToTree(), 0);
}

// The merchants as "TAG level" in country id order, for comparing readings.
std::string Merchants(const CTradeCentre& centre)
{
    // An empty slot gives nullptr and is passed over. std::to_string prints six decimals, so a
    // level of 3 appears as "3.000000".
    std::string text;
    for (int id = 0; id < CTradeCentre::kMerchantSlotCount; ++id) {
        if (const CMerchant* merchant = centre.Merchant(id))
            text += std::string(CountryIdToTag(id)) + " " + std::to_string(merchant->level) + ";";
    }
    return text;
}

TEST(TradeCentreTest, WritesWhatWasReadInTheFileLayout)
{
    CRecordingPlatform platform;
    CTradeCentre centre;
    bool atEnd = false;
    // The input gives FRA, ENG and "art" in that order, with fields out of the written order, so
    // that sorting, the fixed field order and the lower-case tag are all exercised. The second
    // extra has neither date nor success, which shows the values written for fields left out.
    ASSERT_EQ(ReadScriptBlock(centre,
                              "cot = { location = 12\n"
                              "  merchant = { tag = FRA level = 2.5 value = 10 }\n"
                              "  merchant = { tag = ENG level = 6 value = 3.25\n"
                              "    extra = { country = SWE location = 40 success = yes\n"
                              "              date = { year = 1480 month = may day = 2 } }\n"
                              "    extra = { location = 41 country = art } }\n"
                              "  merchant = { tag = art level = 1 } }",
                              &atEnd),
              0);
    EXPECT_TRUE(atEnd);
    EXPECT_TRUE(platform.Texts().empty());
    // Merchants in country id order; a centre or merchant with more than three
    // pairs takes several lines, a shorter one stays on one line.
    EXPECT_EQ(Written(centre), "cot = { \r\n"
                               "    location = 12 \r\n"
                               "    merchant = { \r\n"
                               "        tag = ENG \r\n"
                               "        level = 6.000 \r\n"
                               "        value = 3.250 \r\n"
                               "        extra = { \r\n"
                               "            country = SWE \r\n"
                               "            date = { year = 1480 month = may day = 2 } \r\n"
                               "            location = 40 \r\n"
                               "            success = yes \r\n"
                               "            } \r\n"
                               "        extra = { \r\n"
                               "            country = ART \r\n"
                               "            date = { year = 0 month = january day = 0 } \r\n"
                               "            location = 41 \r\n"
                               "            success = no \r\n"
                               "            } \r\n"
                               "        } \r\n"
                               "    merchant = { tag = FRA level = 2.500 value = 10.000 } \r\n"
                               "    merchant = { tag = ART level = 1.000 value = 0.000 } \r\n"
                               "    } ");
    // Each level counts with its whole part only: 6 + 2 (from 2.5) + 1 = 9, where a rounded sum of
    // 9.5 could give 10.
    EXPECT_EQ(centre.MerchantTotal(), 9);
}

// A slot holds one merchant, so a second block for the same country replaces the first. A merchant
// that ends its block without a country has no slot to go to and is dropped with an error quoting
// the start of its block.
TEST(TradeCentreTest, MerchantsAreKeptOnePerCountry)
{
    struct Case {
        const char* merchants;
        std::string kept;
        Errors errors;
    };
    // A level of 8.5 is held to 6, while -2 passes unchanged. In "tag = ENG tag = XYZ" the later
    // tag counts even though it is unknown, so the merchant loses ENG again. A number as tag, by
    // contrast, is ignored and leaves the field as it was.
    const Case cases[] = {
        {"merchant = { tag = ENG level = 1 } merchant = { tag = ENG level = 3 }", "ENG 3.000000;", {}},
        {"merchant = { tag = ENG level = 8.5 } merchant = { tag = FRA level = -2 }", "ENG 6.000000;FRA -2.000000;", {}},
        {"merchant = { level = 2 } merchant = { tag = FRA level = 1 }",
         "FRA 1.000000;",
         {"ERROR : (COT Merchant needs to have a countrytag) 'merchant = {'"}},
        // An unknown tag names no country: the merchant is dropped too.
        {"merchant = { tag = XYZ level = 2 } merchant = { tag = ENG tag = XYZ }",
         "",
         {"ERROR : (COT Merchant needs to have a countrytag) 'merchant = {'",
          "ERROR : (COT Merchant needs to have a countrytag) 'merchant = {'"}},
        // Values of the wrong kind are ignored.
        {"merchant = { tag = 5 tag = FRA level = high value = { 1 } }", "FRA 0.000000;", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.merchants);
        // A new recorder and centre for each case keep one case's errors and merchants out of the
        // next.
        CRecordingPlatform platform;
        CTradeCentre centre;
        bool atEnd = false;
        EXPECT_EQ(ReadScriptBlock(centre, std::string("cot = { location = 3 ") + c.merchants + " }", &atEnd), 0);
        EXPECT_TRUE(atEnd);
        EXPECT_EQ(Merchants(centre), c.kept);
        EXPECT_EQ(ReportedErrors(platform), c.errors);
    }
}

// The order of statements matters here: a tag sets the country of the extras read up to then, even
// of one that named its own, and does not touch those that follow.
TEST(TradeCentreTest, ATagAfterExtrasGivesThemTheMerchantsCountry)
{
    CTradeCentre centre;
    ASSERT_EQ(ReadScriptBlock(centre, "cot = { merchant = { extra = { country = SWE } extra = { } tag = ENG "
                                      "extra = { country = SWE } extra = { } } }"),
              0);
    const CMerchant* merchant = centre.Merchant(Id("ENG"));
    ASSERT_NE(merchant, nullptr);
    std::vector<int> countries;
    for (const CMerchantExtra* extra : merchant->extras)
        countries.push_back(extra->country);
    // The first two extras stand before "tag = ENG" and both become ENG, the SWE one included. The
    // last two stand after it, so one keeps SWE and the other stays at 0, no country.
    EXPECT_EQ(countries, (std::vector<int>{Id("ENG"), Id("ENG"), Id("SWE"), 0}));
    // An extra without a country is written without one: "MIN" would read
    // back as that country.
    CValueRef tree(merchant->extras.Tail()->item->ToTree());
    EXPECT_EQ(PrintValue(*tree), "{ date = { year = 0 month = january day = 0 } location = 0 success = no } ");
}

TEST(TradeCentreTest, RefusedStatementsAreReportedAndReadingGoesOn)
{
    struct Case {
        const char* statement;
        int location;
        Errors errors;
    };
    // Province ids run from 1 to 1614, so 0, 1615 and negative numbers are refused with a message,
    // and a later valid location still counts. A word in place of the number is ignored silently.
    // An unexpected block is passed over whole, and the error quotes only its opening.
    const Case cases[] = {
        {"location = 1615", 7, {"ERROR : (illegal province id) 'location = 1615'"}},
        {"location = 0", 7, {"ERROR : (illegal province id) 'location = 0'"}},
        {"location = -4 location = 9", 9, {"ERROR : (illegal province id) 'location = -4'"}},
        {"location = here", 7, {}},
        {"merchant = 5", 7, {"ERROR : (No left curly) 'merchant = 5'"}},
        {"ships = { merchant = { tag = FRA } }", 7, {"ERROR : (COT : Unexpected field) 'ships = {'"}},
        {"merchant = { tag = FRA speed = { 3 } level = 2 }", 7, {"ERROR : (Unexpected Field) 'speed = {'"}},
        {"merchant = { tag = FRA extra = 4 level = 2 }", 7, {"ERROR : (No left curly) 'extra = 4'"}},
        {"merchant = { tag = FRA extra = { colour = { red } location = 2 } level = 2 }",
         7,
         {"ERROR : (Unexpected Field) 'colour = {'"}},
        {"merchant = { tag = FRA extra = { date = 1500 location = 2 } level = 2 }",
         7,
         {"ERROR : (No left curly) 'date = 1500'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        CRecordingPlatform platform;
        CTradeCentre centre;
        bool atEnd = false;
        // The location of 7 comes first, so that a refused one can be seen to leave it alone. The
        // ENG merchant comes last: it is only found if reading picked up again at the right place
        // after the statement under test.
        const std::string text =
            std::string("cot = { location = 7 ") + c.statement + " merchant = { tag = ENG level = 4 } }";
        EXPECT_EQ(ReadScriptBlock(centre, text, &atEnd), 0);
        EXPECT_TRUE(atEnd);
        EXPECT_EQ(ReportedErrors(platform), c.errors);
        EXPECT_EQ(centre.location, c.location);
        ASSERT_NE(centre.Merchant(Id("ENG")), nullptr);
        EXPECT_EQ(centre.Merchant(Id("ENG"))->level, 4.0f);
    }
}

TEST(TradeCentreTest, MerchantSlotsTakeOnlyCountryIds)
{
    CTradeCentre centre;
    // No country, a negative id and the first id past the end: the values just outside the valid
    // range of 1 to 339.
    for (int country : {0, -1, 340}) {
        auto merchant = std::make_unique<CMerchant>();
        // The field is set directly, so that the check under test is the one in SetMerchant.
        merchant->country = country;
        // The centre is handed ownership by the move, so the local pointer must not be used
        // afterwards, whatever the result.
        EXPECT_FALSE(centre.SetMerchant(std::move(merchant))) << country;
        // Looking up an id outside the slots must give nullptr and not read past them.
        EXPECT_EQ(centre.Merchant(country), nullptr) << country;
    }
    auto merchant = std::make_unique<CMerchant>();
    // 339 is the highest country id a slot accepts.
    merchant->SetCountry(339);
    merchant->SetLevel(2.9f);
    EXPECT_TRUE(centre.SetMerchant(std::move(merchant)));
    EXPECT_EQ(centre.MerchantTotal(), 2); // whole parts only
    centre.RemoveMerchant(339);
    centre.RemoveMerchant(340); // no such slot: nothing happens
    EXPECT_EQ(centre.Merchant(339), nullptr);
    EXPECT_EQ(centre.MerchantTotal(), 0);

    EXPECT_FALSE(centre.SetLocation(0));
    EXPECT_FALSE(centre.SetLocation(1615));
    // 1614 is the last valid province, one below the refused 1615.
    EXPECT_TRUE(centre.SetLocation(1614));
    EXPECT_EQ(centre.location, 1614);
}

} // namespace
