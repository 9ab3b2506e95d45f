/*
 * Checks how a CCity is read from script text, kept in step with the province table and turned
 * back into text. Most tests hand the inside of a block to ReadCity, then compare the fields, the
 * answer of Read and the error texts the recording platform has collected. The provinces are
 * global state: a city holds a province id and the province a pointer back, so the fixture resets
 * the table around each test. The last tests go the other way, from fields to the compact text of
 * ToTree, and finally feed that text to the reader again.
 */
#include "world/City.h"

#include "world/CountryTable.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"
#include "script/ListValue.h"
#include "support/ScriptText.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Errors = std::vector<std::string>;

class CityTest : public testing::Test {
protected:
    // Resetting before as well as after keeps names and city pointers from leaking in from an
    // earlier test or out to a later one.
    void SetUp() override { ResetAllProvinces(); }
    void TearDown() override { ResetAllProvinces(); }

    // Reads "city = { ... }" into a new city as a country block would.
    std::unique_ptr<CCity> ReadCity(const std::string& fields, int* result = nullptr)
    {
        // The closing brace has to come from the caller. This lets a test leave it out and read a
        // block that ends too early.
        CScriptText script("city = { " + fields);
        // Consumes the head first, so that Read starts on the first field inside the block.
        script.ReadHead();
        auto city = std::make_unique<CCity>();
        const int answer = city->Read(script.stream);
        if (result != nullptr)
            *result = answer;
        return city;
    }

    static std::string Tree(const CCity& city)
    {
        // The text is returned by value, so nothing depends on the tree once its holder goes out
        // of scope.
        CValueRef tree(city.ToTree());
        return CompactPrint(*tree);
    }

    // Collects what the reader reports. Google Test builds a new fixture for each test, so
    // messages add up within one test, including across the cases of a loop, but not between
    // tests.
    CRecordingPlatform platform;
};

// Below 100 the whole part of the level picks the population, and from 100 on the number of full
// hundreds does: 10.9 counts as 10 and gives 5000, 199 counts as 100 and gives 10000, 250 counts
// as 200 and gives 20000.
TEST_F(CityTest, OldSizeLevelsGiveAPopulation)
{
    struct Case {
        const char* level;
        float population;
    };
    const Case cases[] = {
        {"1", 200},      {"3", 400},       {"6", 700},        {"7", 700},       {"8", 1400},
        {"10", 5000},    {"10.9", 5000},   {"99.99", 5000},   {"100", 10000},   {"199", 10000},
        {"250", 20000},  {"400", 80000},   {"599", 200000},
        // Outside the two tables: the nearest entry.
        {"0.5", 200},    {"0", 200},       {"-7", 200},       {"11", 5000},     {"50", 5000},
        {"600", 200000}, {"1e30", 200000}, {"-1e30", 200},    {"abc", 200},
    };
    // The values 1e30 and -1e30 do not fit in an int, so the level has to be held to the tables'
    // range before it is converted to an index.
    for (const Case& c : cases) {
        const std::unique_ptr<CCity> city = ReadCity(std::string("level = ") + c.level + " }");
        EXPECT_EQ(city->population, c.population) << c.level;
    }
    // Levels outside the tables, and even the word abc, are accepted without a message.
    EXPECT_TRUE(platform.Shown().empty());
}

// The limit of 999999 holds both for a value read from a block and for one passed to
// SetPopulation. A float stores this number exactly, so the comparisons need no tolerance.
TEST_F(CityTest, PopulationNeverExceedsItsLimit)
{
    EXPECT_EQ(ReadCity("population = 2500000 }")->population, 999999.0f);
    EXPECT_EQ(ReadCity("population = 999999 }")->population, 999999.0f);
    EXPECT_EQ(ReadCity("population = 1234.5 }")->population, 1234.5f);
    CCity city;
    city.SetPopulation(1e12f);
    EXPECT_EQ(city.population, 999999.0f);
}

// A village lies below 700, a town from 700 to below 5000 and a city from 5000 up, so one of the
// three is true in each case. The value 699.9 is still a village, which shows that the population
// is not rounded first.
TEST_F(CityTest, SizeClassesFollowThePopulation)
{
    struct Case {
        float population;
        bool village, town, city;
    };
    const Case cases[] = {
        {0, true, false, false},      {699.9f, true, false, false}, {700, false, true, false},
        {4999, false, true, false},   {5000, false, false, true},   {999999, false, false, true},
    };
    for (const Case& c : cases) {
        CCity city;
        city.SetPopulation(c.population);
        EXPECT_EQ(city.IsVillage(), c.village) << c.population;
        EXPECT_EQ(city.IsTown(), c.town) << c.population;
        EXPECT_EQ(city.IsCity(), c.city) << c.population;
    }
}

TEST_F(CityTest, ReadsItsFields)
{
    // Gives the province a city name of its own, to show that the name in the block wins over it.
    GetProvince(44)->SetDatabaseCityName("Lund");
    const std::unique_ptr<CCity> city = ReadCity(
        "name = \"Malmo\" location = 44 population = 3000 shipyard = yes barrack = no bailiff = yes\n"
        "cityrights = yes courthouse = yes capital = yes manufactory = refinery construction = weapons\n"
        "running = cityrights date = { year = 1500 month = may } dateCompleted = { year = 1510 }\n"
        "fortress = { level = 4 increase = yes date = { year = 1505 } } }\n");
    EXPECT_STREQ(city->name, "Malmo");
    EXPECT_EQ(city->location, 44);
    // Reading the location also sets the province's pointer to the city, as SetLocation does.
    EXPECT_EQ(GetProvince(44)->city, city.get());
    EXPECT_EQ(city->population, 3000.0f);
    EXPECT_TRUE(city->shipyard && city->bailiff && city->cityrights && city->courthouse && city->capital);
    EXPECT_FALSE(city->barrack);
    EXPECT_EQ(city->manufactory, CCity::MANUFACTORY_REFINERY);
    // The field manufactory sets the construction too, so the two differ here because construction
    // = weapons is read after it.
    EXPECT_EQ(city->construction, CCity::MANUFACTORY_WEAPONS);
    EXPECT_EQ(city->improvementUnderConstruction, CCity::IMPROVEMENT_CITYRIGHTS);
    // Months count from zero, so may is 4. Parts of a date that the block leaves out stay 0, as
    // the day does here and the month and day do in the next date.
    EXPECT_EQ(city->date, CDate(1500, 4, 0));
    EXPECT_EQ(city->dateCompleted, CDate(1510, 0, 0));
    EXPECT_EQ(city->fortress.level, 4.0f);
    EXPECT_TRUE(city->fortress.increase);
    EXPECT_EQ(city->fortress.date, CDate(1505, 0, 0));
    EXPECT_TRUE(platform.Shown().empty());
}

TEST_F(CityTest, ManufactoryAndImprovementWords)
{
    const char* const manufactories[] = {"luxury", "weapons", "navalequipment", "refinery", "goods"};
    // The codes start at 1 because 0 means that there is no manufactory; hence the shift by one
    // into the word list.
    for (int code = 1; code <= 5; ++code) {
        const std::string word = manufactories[code - 1];
        const std::unique_ptr<CCity> built = ReadCity("manufactory = " + word + " }");
        EXPECT_EQ(built->manufactory, code) << word;
        EXPECT_EQ(built->construction, code) << word; // building one sets both
        const std::unique_ptr<CCity> building = ReadCity("construction = " + word + " }");
        EXPECT_EQ(building->manufactory, 0) << word;
        EXPECT_EQ(building->construction, code) << word;
    }
    const char* const improvements[] = {"shipyard", "barrack", "bailiff", "cityrights", "courthouse"};
    for (int code = 0; code <= 4; ++code) {
        // Improvement codes start at 0, which is also the value in a city that has read no running
        // field. Reading courthouse first proves that shipyard is really stored, and that the
        // later of two fields wins.
        const std::unique_ptr<CCity> city = ReadCity(std::string("running = courthouse running = ") +
                                                     improvements[code] + " }");
        EXPECT_EQ(city->improvementUnderConstruction, code) << improvements[code];
    }
    EXPECT_TRUE(platform.Shown().empty());
}

TEST_F(CityTest, WrongValuesAreReportedOrIgnored)
{
    int result = 0;
    // Mixes two kinds of bad value. Unknown words, a missing brace and province ids out of range
    // are reported, while name = 12, shipyard = 1 and location = abc are passed over in silence.
    const std::unique_ptr<CCity> city =
        ReadCity("manufactory = luxury manufactory = silk construction = 2 running = bank name = 12\n"
                 "capital = no shipyard = 1 location = abc fortress = 3 location = 1615 location = -1 }",
                 &result);
    // Errors in fields do not change the answer: it is 0 because the block reached its closing
    // brace.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReportedErrors(platform), (Errors{"ERROR : (City : Unknow manufactury type) 'manufactory = silk'",
                                                "ERROR : (City : Unknow manufactury type) 'construction = 2'",
                                                "ERROR : (City : Unknow constructing improvement type) 'running = bank'",
                                                "ERROR : (no left curly) 'fortress = 3'",
                                                "ERROR : (illegal province id) 'location = 1615'",
                                                "ERROR : (illegal province id) 'location = -1'"}));
    // The refused silk leaves the earlier luxury in place, and construction keeps the value that
    // luxury gave it. A number such as 2 is not accepted in place of a word.
    EXPECT_EQ(city->manufactory, CCity::MANUFACTORY_LUXURY);
    EXPECT_EQ(city->construction, CCity::MANUFACTORY_LUXURY);
    EXPECT_EQ(city->improvementUnderConstruction, CCity::IMPROVEMENT_SHIPYARD);
    EXPECT_FALSE(city->capital || city->shipyard);
    EXPECT_STREQ(city->name, "");
    EXPECT_EQ(city->location, 0);
    // A refused location must not leave a pointer in the table. The lookup is dereferenced for 0
    // and for 1615, so it has to give an object for both ids.
    EXPECT_EQ(GetProvince(0)->city, nullptr);
    EXPECT_EQ(GetProvince(1615)->city, nullptr);
}

// The answer is -1 when the text runs out before the closing brace, whether that happens among the
// city's own fields, inside a fortress block or while an unknown block is being passed over.
TEST_F(CityTest, ReadAnswersByHowTheBlockEnded)
{
    int result = 0;
    ReadCity("name = \"A\"", &result);
    EXPECT_EQ(result, -1);
    ReadCity("fortress = { level = 2", &result);
    EXPECT_EQ(result, -1);
    ReadCity("walls = { 3", &result);
    EXPECT_EQ(result, -1);
}

TEST_F(CityTest, ARefusedFieldCostsOnlyItself)
{
    struct Case {
        const char* fields; // between "name = \"A\"" and "capital = yes"
        Errors errors;
    };
    // The second case needs the braces to be counted while walls is skipped. Stopping at the first
    // closing brace would read capital = no as a field of the city, and the next brace would end
    // the city before capital = yes.
    const Case cases[] = {
        {"walls = 3", {"ERROR : (City : Unexpected Field) 'walls = 3'"}},
        {"walls = { 3 { 4 } capital = no }", {"ERROR : (City : Unexpected Field) 'walls = {'"}},
        {"walls = 3 towers = 4",
         {"ERROR : (City : Unexpected Field) 'walls = 3'", "ERROR : (City : Unexpected Field) 'towers = 4'"}},
        {"manufactory = { luxury }", {"ERROR : (City : Unknow manufactury type) 'manufactory = {'"}},
        {"running = { shipyard }", {"ERROR : (City : Unknow constructing improvement type) 'running = {'"}},
        {"date = 1500", {"ERROR : (no left curly) 'date = 1500'"}},
        {"dateCompleted = 1510", {"ERROR : (no left curly) 'dateCompleted = 1510'"}},
        {"date = { year = 1500 hour = 3 }", {"ERROR : (Date : Unexpected field) 'hour = 3'"}},
        {"fortress = { walls = 3 level = 2 }", {"ERROR : (Fortress : Unexpected field) 'walls = 3'"}},
        {"shipyard = { yes }", {}}, // not "yes": ignored, and the block passed over
    };
    for (const Case& c : cases) {
        // Starts at a value that is neither 0 nor -1, so an answer that was not stored makes the
        // test fail.
        int result = -3;
        const std::unique_ptr<CCity> city = ReadCity(std::string("name = \"A\" ") + c.fields + " capital = yes }",
                                                     &result);
        EXPECT_EQ(result, 0) << c.fields;
        EXPECT_EQ(ReportedErrors(platform), c.errors) << c.fields;
        // The platform lives through the whole loop, so the messages are dropped here to let the
        // next case compare just its own.
        platform.ClearShown();
        EXPECT_STREQ(city->name, "A") << c.fields;
        EXPECT_TRUE(city->capital) << c.fields;
        EXPECT_FALSE(city->shipyard) << c.fields;
    }
    // The same rule holds one level down: the day after hour = 3 and the level after walls = 3 are
    // still read.
    EXPECT_EQ(ReadCity("date = { year = 1500 hour = 3 day = 4 } }")->date, CDate(1500, 0, 4));
    EXPECT_EQ(ReadCity("fortress = { walls = 3 level = 2 } }")->fortress.level, 2.0f);
}

TEST_F(CityTest, AnUnnamedCityTakesItsProvincesCityName)
{
    CProvince& province = *GetProvince(45);
    province.SetName("Skane");
    // The text #N/A counts as no city name, so the province's own name is used instead. With Lund
    // set below, the city name comes before the province name.
    province.SetDatabaseCityName("#N/A");
    // The city is a temporary that lives to the end of the statement, long enough for its name to
    // be compared.
    EXPECT_STREQ(ReadCity("location = 45 }")->name, "Skane");
    province.SetDatabaseCityName("Lund");
    EXPECT_STREQ(ReadCity("location = 45 }")->name, "Lund");
    EXPECT_STREQ(ReadCity("location = 45 name = \"Malmo\" }")->name, "Malmo");
    EXPECT_STREQ(ReadCity("location = 45 name = 12 }")->name, "Lund"); // not a string: ignored
    const std::string longName(300, 'x');
    // Of the 300 characters 255 are kept; a longer name is cut and not refused.
    EXPECT_EQ(std::string(ReadCity("name = \"" + longName + "\" }")->name), longName.substr(0, 255));
}

TEST_F(CityTest, LocationPointersFollowTheCity)
{
    CProvince& first = *GetProvince(46);
    CProvince& second = *GetProvince(47);
    auto city = std::make_unique<CCity>();
    EXPECT_TRUE(city->SetLocation(46));
    EXPECT_EQ(first.city, city.get());
    EXPECT_EQ(city->Province(), &first);
    EXPECT_TRUE(city->SetLocation(47));
    EXPECT_EQ(first.city, nullptr); // the city left it
    EXPECT_EQ(second.city, city.get());
    // A refused id leaves the city where it was, and the answer tells the caller so.
    EXPECT_FALSE(city->SetLocation(1615));
    EXPECT_EQ(city->location, 47);

    // A second city in the same province takes its place; destroying the
    // first one then leaves the province's pointer alone.
    CCity newer;
    newer.SetLocation(47);
    city.reset();
    EXPECT_EQ(second.city, &newer);
}

TEST_F(CityTest, ControllerIsTheProvincesController)
{
    CCity city;
    EXPECT_EQ(city.Controller(), nullptr);
    city.SetLocation(48);
    // A city without a location and a city in an uncontrolled province both answer null.
    EXPECT_EQ(city.Controller(), nullptr);
    CCountry* occupier = CreateCountry(5);
    GetProvince(48)->SetController(occupier);
    EXPECT_EQ(city.Controller(), occupier);
    // Destroying the countries clears the province's controller, and the city asks its province on
    // each call, so it does not hand out a stale pointer.
    DestroyCountries();
    EXPECT_EQ(city.Controller(), nullptr);
}

TEST_F(CityTest, SavedFieldsInOrder)
{
    CCity city;
    city.SetName("Town");
    city.SetPopulation(1234.5f);
    city.SetLocation(49);
    // Flags that are off, a missing manufactory, an empty fortress and an unset date are left out
    // of the text, so a plain city has these three fields.
    EXPECT_EQ(Tree(city), "{ name = \"Town\" population = 1234.500 location = 49 }");

    city.shipyard = city.barrack = city.bailiff = city.cityrights = city.courthouse = true;
    city.capital = true;
    city.manufactory = CCity::MANUFACTORY_GOODS;
    city.construction = CCity::MANUFACTORY_LUXURY;
    city.date = CDate(1450, 2, 3);
    city.fortress.SetLevel(2);
    city.improvementUnderConstruction = CCity::IMPROVEMENT_BAILIFF; // read, never saved
    // Read from a block as well, yet absent from the expected text below, so this date does not
    // survive saving.
    city.dateCompleted = CDate(1460, 0, 0);
    EXPECT_EQ(Tree(city), "{ name = \"Town\" population = 1234.500 location = 49 shipyard = yes barrack = yes "
                          "bailiff = yes cityrights = yes courthouse = yes fortress = { level = 2.000 } "
                          "capital = yes manufactory = goods construction = luxury "
                          "date = { year = 1450 month = march day = 3 } }");

    // Codes outside 1..5 and a date without a year are left out.
    city.manufactory = 6;
    city.construction = -1;
    city.date = CDate(0, 2, 3);
    // A fortress at level 0 was left out for the plain city above. Here its date and its increase
    // flag are enough to have it written, level included.
    city.fortress.SetLevel(0);
    city.fortress.increase = true;
    city.fortress.date = CDate(1455, 0, 0);
    EXPECT_EQ(Tree(city), "{ name = \"Town\" population = 1234.500 location = 49 shipyard = yes barrack = yes "
                          "bailiff = yes cityrights = yes courthouse = yes fortress = { level = 0.000 "
                          "date = { year = 1455 month = january day = 0 } increase = yes } capital = yes }");
}

TEST_F(CityTest, ASavedCityReadsBackTheSame)
{
    GetProvince(50)->SetDatabaseCityName("Ignored");
    // The level is not saved as such: 250 becomes a population of 20000, and that is what the
    // saved text holds.
    const std::unique_ptr<CCity> first = ReadCity(
        "name = \"Port\" location = 50 level = 250 courthouse = yes capital = yes manufactory = weapons\n"
        "construction = refinery date = { year = 1490 } fortress = { level = 5 increase = yes } }");
    const std::string saved = Tree(*first);
    const std::unique_ptr<CCity> second = ReadCity(saved.substr(1)); // after the opening brace
    // The order of the saved fields matters here. Because reading manufactory overwrites
    // construction, construction = refinery has to be written after manufactory = weapons, or the
    // second city would end up building weapons.
    EXPECT_EQ(Tree(*second), saved);
    EXPECT_TRUE(platform.Shown().empty());
}

} // namespace
