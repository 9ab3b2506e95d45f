// What the editor saves reads back clean: opening the saved file shows no
// message that opening the original did not, and saving it again gives the
// same bytes.
#include "data/CountryTags.h"
#include "document/GlobalData.h"
#include "support/ScenarioFixture.h"
#include "support/ScriptText.h"
#include "world/Army.h"
#include "world/Country.h"
#include "world/CountryTable.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_view_literals;

using Errors = std::vector<std::string>;

class SavedFileTest : public testing::Test, public CScenarioFixture {};

constexpr const char* kFileErrors = "\n---  Scenario files had errors  ---\nDo you still want to continue?";

CCountry& Country(const char* tag)
{
    return *GetCountry(TagToCountryId(tag));
}

TEST_F(SavedFileTest, ASavedFileReadsBackWithoutNewMessagesToTheSameBytes)
{
    struct Case {
        std::string_view text;
        Errors opened;   // what opening the text reports
        const char* kept; // part of the saved file
        const char* dropped = nullptr;
        void (*edit)() = nullptr; // what the user did before saving
    };
    const Case cases[] = {
        {"country = { tag = SWE landunit = { name = \"Nowhere\" inf = 10 } "
         "navalunit = { name = \"Adrift\" landunit = { name = \"Aboard\" } } }",
         {},
         "name = \"Adrift\" \r\n        date",
         "location = 0"},
        // Add army for a country whose capital is 0.
        {"country = { tag = SWE }", {}, "name = \"New Army\" \r\n        date", "location = 0",
         [] { Country("SWE").CreateArmy(0); }},
        // The start date comes after the unit.
        {"country = { tag = SWE landunit = { location = 5 movement = { 5 6 } movetime = 45 } }\n"
         "globaldata = { startdate = { year = 1492 } }",
         {},
         "movetime = 45 "},
        {"globaldata = { startdate = { year = 1492 } }\n"
         "country = { tag = SWE landunit = { movement = { 5 } movetime = 2000000000 } }",
         {},
         "movetime = 2000000000 "},
        {"globaldata = { startdate = { year = 1492 } }\n"
         "country = { tag = SWE landunit = { movement = { 5 } movetime = -30 } }",
         {},
         "movetime = -30 ",
         nullptr,
         [] { GlobalData().startDate = CDate(1600, 5, 10); }},
        // Too small to show in three decimals: as good as no relation.
        {"country = { tag = SWE diplomacy = { relation = { tag = DAN value = 0.0004 } "
         "relation = { tag = NOR value = 0.0002 access = yes } relation = { tag = ENG value = -0.0006 } } }\n"
         "country = { tag = DAN }\ncountry = { tag = NOR }\ncountry = { tag = ENG }",
         {},
         "relation = { tag = ENG value = -0.001 } relation = { tag = NOR value = 0.000 access = yes } } ",
         "relation = { tag = DAN"},
        {"country = { tag = SWE diplomacy = { relation = { tag = ENG value = -0.0006 } } }\n"
         "country = { tag = ENG }",
         {},
         "tag = ENG value = -0.001"},
        // The treasury's remainder of the shares as saved, not as held.
        {"country = { tag = SWE navalpercentage = 0.3333 landpercentage = 0.3333 tepercentage = 0 "
         "pepercentage = 0 stabilitypercentage = 0 }",
         {},
         "navalpercentage = 0.333 \r\n    landpercentage = 0.333 \r\n    tepercentage = 0.000 \r\n"
         "    pepercentage = 0.000 \r\n    stabilitypercentage = 0.000 \r\n"
         "    treasurypercentage = 0.334 "},
        {"country = { tag = SWE navalpercentage = 0.1236 landpercentage = 0.1236 tepercentage = 0.1236 "
         "pepercentage = 0.1236 stabilitypercentage = 0.1236 }",
         {},
         "navalpercentage = 0.124 \r\n    landpercentage = 0.124 \r\n    tepercentage = 0.124 \r\n"
         "    pepercentage = 0.124 \r\n    stabilitypercentage = 0.124 \r\n"
         "    treasurypercentage = 0.380 "},
        {"globaldata = { alliance = { type = militaryalliance participant = { SWE 5 DAN , XYZ { NOR } NOR } } }\n"
         "country = { tag = SWE }\ncountry = { tag = DAN }\ncountry = { tag = NOR }",
         {"ERROR : (Illegal Tag) 'participant = {'", "ERROR : (Illegal Tag) 'participant = {'",
          "ERROR : (Illegal Tag) 'participant = {'"},
         "participant = { SWE DAN NOR }"},
        // A loan whose block gave no interest or amount writes none: the 0
        // held for them would read back out of range.
        {"country = { tag = SWE loan = { tag = bank expirydate = { year = 1500 } } }",
         {},
         "loan = { id = { type = 0 id = 0 } tag = bank expirydate = { year = 1500 ",
         "amount"},
        // Province 13's city stands in VEN's list though SWE owns the
        // province. NOR takes it; VEN, whose capital it was, chooses another.
        {"country = { tag = SWE ownedprovinces = { 13 } }\n"
         "country = { tag = VEN city = { location = 13 } city = { location = 12 } }\n"
         "country = { tag = NOR ownedprovinces = { 13 } controlledprovinces = { 13 } }",
         {},
         "location = 12 \r\n        capital = yes "},
        // A mission field's value that a NUL byte cuts to nothing.
        {"country = { tag = SWE missiontype = \0 colonists = 1.5 }"sv, {}, "missiontype = 0 \r\n"},
        {"country = 5\nprovince = 5\ncountry = { tag = SWE }",
         {"ERROR : (No left curly) 'country = 5'", "ERROR : (No left curly) 'province = 5'"},
         "tag = SWE"},
        {"cot = { location = 5 merchant = { tag = SWE level = 1 } merchant = { tag = DAN level = 3 } }\n"
         "cot = { location = 5 merchant = { tag = DAN level = 2 } merchant = { tag = NOR level = 4 } }\n"
         "country = { tag = SWE }\ncountry = { tag = DAN }\ncountry = { tag = NOR }",
         // Nobody owns the seat: the check after opening says so.
         {"ERROR : (COT : province 5 already is a centre of trade; its merchants join that centre) 'cot = {'",
          kFileErrors},
         "    merchant = { tag = SWE level = 1.000 value = 0.000 } \r\n"
         "    merchant = { tag = DAN level = 2.000 value = 0.000 } \r\n"
         "    merchant = { tag = NOR level = 4.000 value = 0.000 } \r\n    } "},
    };
    for (const Case& c : cases) {
        platform.ClearShown();
        OpenText(std::string(c.text));
        const Errors opened = ReportedErrors(platform);
        EXPECT_EQ(opened, c.opened) << c.text;
        if (c.edit != nullptr)
            c.edit();
        const std::string saved = SaveToText("saved.scn");
        EXPECT_NE(saved.find(c.kept), std::string::npos) << c.text << "\n" << saved;
        if (c.dropped != nullptr) {
            EXPECT_EQ(saved.find(c.dropped), std::string::npos) << c.text << "\n" << saved;
        }

        platform.ClearShown();
        OpenFile(dir.Path() + "/saved.scn");
        for (const std::string& message : ReportedErrors(platform))
            EXPECT_NE(std::find(opened.begin(), opened.end(), message), opened.end()) << c.text << "\n" << message;
        EXPECT_EQ(SaveToText("again.scn"), saved) << c.text;
    }
}

} // namespace
