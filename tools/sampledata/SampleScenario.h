#pragma once

#include "base/Result.h"
#include "sampledata/SampleWorld.h"

#include <string>
#include <vector>

// The sample scenarios, built in the editor's own records from the sample
// world and saved with the editor's own writer: the scenario template (a few
// countries, default countries, a catholic emperor, a centre of trade) and
// "Scenarios\Sample Full.scn" (every land province owned, with rulers,
// leaders, loans, trade, treaties, wars, armies and fleets). The same world
// always gives the same files.
class CSampleScenario {
public:
    static constexpr const char* kFullName = "Scenarios/Sample Full.scn";
    static constexpr const char* kTemplateName = "Scenarios/Scenario Template";
    static constexpr int kFullCountries = 150;
    static constexpr int kTemplateCountries = 4;
    static constexpr std::size_t kFullCentres = 40;

    explicit CSampleScenario(const CSampleWorld& world);

    // Writes both scenarios under root, the data directory, whose tables
    // must already be written. Fails when a file cannot be written.
    CResult Write(const std::string& root);

    // A country of a scenario: its id and its provinces (the capital first).
    struct Realm {
        int countryId = 0;
        std::vector<int> provinces;
        int religion = 0;
        std::string continent;
    };
    const std::vector<Realm>& Realms() const { return realms; }

private:
    void PlanRealms();
    std::vector<int> NeighbourRealms(std::size_t realm) const;
    CResult Save(const std::string& root, const char* name, bool full);
    void Build(bool full);
    void BuildHeader(const std::vector<std::size_t>& chosen, bool full);
    void BuildCountry(const Realm& realm, bool full);
    void BuildRulers(int countryId);
    void BuildDiplomacy(const std::vector<std::size_t>& chosen);
    void BuildTrade(const std::vector<std::size_t>& chosen, bool full);
    void BuildUnits(const Realm& realm);

    const CSampleWorld& world;
    std::vector<Realm> realms;
    std::vector<int> realmOf; // by province id; -1 for water and unowned
};
