#pragma once

#include "world/Fortress.h"
#include "world/ProvinceSite.h"
#include "script/Date.h"

class CListValue;
class CTokenStream;

// A city of a country, standing in one province. Its size class follows its
// population: a village below 700, a town below 5000, a city from 5000.
class CCity : public CProvinceSite {
public:
    static constexpr float kMaxPopulation = 999999.0f;
    static constexpr float kTownPopulation = 700.0f;
    static constexpr float kCityPopulation = 5000.0f;

    // Manufactory codes (also of the one under construction).
    enum Manufactory : int {
        MANUFACTORY_NONE = 0,
        MANUFACTORY_LUXURY = 1,
        MANUFACTORY_WEAPONS = 2,
        MANUFACTORY_NAVAL_EQUIPMENT = 3,
        MANUFACTORY_REFINERY = 4,
        MANUFACTORY_GOODS = 5,
    };
    // Improvement codes of improvementUnderConstruction.
    enum Improvement : int {
        IMPROVEMENT_SHIPYARD = 0,
        IMPROVEMENT_BARRACK = 1,
        IMPROVEMENT_BAILIFF = 2,
        IMPROVEMENT_CITYRIGHTS = 3,
        IMPROVEMENT_COURTHOUSE = 4,
    };

    CCity();
    // The province stops pointing to the city (if it still does).
    ~CCity() override;

    // The block after "city = {": 0 at the closing brace, -1 at the end of
    // the file. A refused field (an unexpected key, a value of the wrong
    // kind) is reported and passed over with its value, and reading goes on
    // with the next field. A city that the block gives no name takes its
    // province's city name.
    int Read(CTokenStream& stream) override;
    CListValue* ToTree() const;

    bool SetLocation(int provinceId) override;

    bool IsCity() const override { return population >= kCityPopulation; }
    bool IsVillage() const override { return population < kTownPopulation; }
    bool IsTown() const { return population >= kTownPopulation && population < kCityPopulation; }

    // Stores the population, never above 999999.
    void SetPopulation(float value);
    // The population of an old-style size level: levels 1 to 10 are small
    // sizes, 100 to 599 large ones by their hundreds; levels beyond either
    // table take its nearest entry.
    static float PopulationOfLevel(double level);

    int manufactory = MANUFACTORY_NONE;
    int construction = MANUFACTORY_NONE;
    CDate date;
    bool capital = false;
    CFortress fortress;
    int improvementUnderConstruction = IMPROVEMENT_SHIPYARD;
    CDate dateCompleted;
    bool shipyard = false;
    bool barrack = false;
    bool bailiff = false;
    bool cityrights = false;
    bool courthouse = false;
    float population = 0.0f;

private:
    int ReadField(CTokenStream& stream);
};
