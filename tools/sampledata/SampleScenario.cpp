/*
 * Shares out the land of a generated world among sample countries and saves two scenarios built
 * from that division, a small template and a full one. The division is made once, in the
 * constructor, and afterwards only read. Each save opens fresh global state, fills it with records
 * and writes it out, so the building steps pass data to each other through that state rather than
 * through return values. Countries must come first, then the header, which sets the emperor and
 * start date that trade and diplomacy read. Every varying number comes from a hash of ids, not a
 * random source.
 */
#include "sampledata/SampleScenario.h"

#include "data/CountryTags.h"
#include "data/Religion.h"
#include "document/Game.h"
#include "document/GlobalData.h"
#include "document/ScenarioHeader.h"
#include "script/IdentifierRegistry.h"
#include "world/City.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/Army.h"
#include "world/Diplomacy.h"
#include "world/Fleet.h"
#include "world/Merchant.h"
#include "world/TradeCentreList.h"
#include "world/HistoricalMonarch.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"
#include "world/TradingPost.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <set>

namespace {

// Terrain numbers below this one count as land.
constexpr int kWaterTerrain = 5;
// The last id CountryIds tries, itself included.
constexpr int kLastListedCountry = 334;

// Mixes two numbers into a repeatable value. Callers take a remainder for the range they want and
// give each property its own second argument, so that the properties of one country do not move
// together. The order of the arguments matters: swapping them gives another value.
std::uint32_t Hash(std::uint32_t a, std::uint32_t b)
{
    // Unsigned arithmetic wraps by definition, so the overflow here is harmless. Without the added
    // constant the pair 0, 0 would stay 0 through every step below.
    std::uint32_t h = a * 0x9E3779B1u + b * 0x85EBCA77u + 0x27D4EB2Fu;
    // Folds the high bits into the low ones, which decide the small remainders that callers take.
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 13;
    return h;
}

// A person's name of our own: two or three syllables.
std::string PersonName(std::uint32_t seed)
{
    static const char* const syllables[] = {"an", "ber", "cas", "dor", "ed", "fre", "gun", "hal", "il", "jor",
                                            "kar", "lu", "mag", "nil", "ot", "per", "ras", "sig", "tor", "ul",
                                            "val", "wil", "es", "ia", "mund", "ric", "old", "win"};
    constexpr std::uint32_t count = sizeof syllables / sizeof syllables[0];
    std::string name;
    // An even seed gives two syllables, an odd one three.
    for (std::uint32_t i = 0; i < 2 + seed % 2; ++i)
        name += syllables[Hash(seed, i) % count];
    // Works on lower-case ASCII only, so each syllable in the table must begin with a lower-case
    // letter: 'b' - 'a' + 'A' is 'B'.
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

// The id goes straight to the world, so callers check its range first.
bool IsLand(const CSampleWorld& world, int id)
{
    return world.Get(id).terrain < kWaterTerrain;
}

// Ids a sample country may take: real countries of the tag table, without
// the minors and the special countries.
std::vector<int> CountryIds(int count)
{
    // Filled in ascending order; it ends up shorter than count when the table runs out first.
    std::vector<int> ids;
    for (int id = 1; id <= kLastListedCountry && static_cast<int>(ids.size()) < count; ++id) {
        // These two ids are left out whatever IsRealCountry says of them.
        if (id != 12 && id != 200 && IsRealCountry(id))
            ids.push_back(id);
    }
    return ids;
}

// The squared distance orders points just as the true one does, without a root or rounding.
long long Distance2(const CSampleWorld::Point& a, const CSampleWorld::Point& b)
{
    // Held as long long because the squares can outgrow a 32-bit int: a difference of 50,000
    // squares to 2,500,000,000.
    const long long dx = a.x - b.x;
    const long long dy = a.y - b.y;
    return dx * dx + dy * dy;
}

} // namespace

// Planning here, before any save, gives both scenarios the same borders and capitals.
CSampleScenario::CSampleScenario(const CSampleWorld& sampleWorld) : world(sampleWorld)
{
    PlanRealms();
}

// Every land province goes to one of the countries: the countries grow from
// evenly spread seeds over land borders, and islands no seed reaches join
// the country of the nearest province that has one.
void CSampleScenario::PlanRealms()
{
    std::vector<int> land;
    for (int id = 1; id < kProvinceCount; ++id) {
        if (IsLand(world, id))
            land.push_back(id);
    }
    const std::vector<int> ids = CountryIds(kFullCountries);
    // Holds indexes into realms, not country ids; -1 marks a province without a realm, and water
    // keeps that value.
    realmOf.assign(kProvinceCount, -1);
    realms.assign(ids.size(), Realm{});
    std::deque<int> queue;
    // At least 1, so that the seeds still advance when there are fewer land provinces than
    // countries.
    const std::size_t step = std::max<std::size_t>(1, land.size() / ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Takes the middle of each stretch of the list. With 1000 land provinces and 100 countries
        // the step is 10, and the seeds are at positions 5, 15 and so on up to 995.
        const int seed = land[std::min(land.size() - 1, i * step + step / 2)];
        realms[i].countryId = ids[i];
        realms[i].provinces.push_back(seed);
        realmOf[static_cast<std::size_t>(seed)] = static_cast<int>(i);
        queue.push_back(seed);
    }
    // All realms grow from one queue, breadth first, so they spread ring by ring at a like pace
    // and a province goes to whichever realm reaches it first.
    while (!queue.empty()) {
        const int p = queue.front();
        queue.pop_front();
        for (const NeighbourEntry& entry : world.Get(p).neighbours) {
            const int n = static_cast<int>(entry.neighbour);
            // The range test must come before IsLand and realmOf, which both use the id as it is.
            // Water stops the growth, so a realm does not cross the sea in this pass.
            if (n < 1 || n >= kProvinceCount || !IsLand(world, n) || realmOf[static_cast<std::size_t>(n)] >= 0)
                continue;
            // Marked when queued, not when taken out, so a province bordering several queued ones
            // is added only once.
            realmOf[static_cast<std::size_t>(n)] = realmOf[static_cast<std::size_t>(p)];
            realms[static_cast<std::size_t>(realmOf[static_cast<std::size_t>(p)])].provinces.push_back(n);
            queue.push_back(n);
        }
    }
    // Provinces settled earlier in this loop count as candidates for later ones, so an island
    // group can join a realm link by link.
    for (int p : land) {
        if (realmOf[static_cast<std::size_t>(p)] >= 0)
            continue;
        int nearest = -1;
        for (int q : land) {
            // The strict comparison keeps the lowest id when two provinces are equally near.
            if (realmOf[static_cast<std::size_t>(q)] >= 0 &&
                (nearest < 0 || Distance2(world.Get(p).centre, world.Get(q).centre) <
                                    Distance2(world.Get(p).centre, world.Get(nearest).centre)))
                nearest = q;
        }
        // The seeds already have realms, so a nearest province has been found by now.
        realmOf[static_cast<std::size_t>(p)] = realmOf[static_cast<std::size_t>(nearest)];
        realms[static_cast<std::size_t>(realmOf[static_cast<std::size_t>(p)])].provinces.push_back(p);
    }
    for (Realm& realm : realms) {
        // The seed stays first: it is the capital.
        std::sort(realm.provinces.begin() + 1, realm.provinces.end());
        // The capital's religion and continent stand for the whole realm, even where other
        // provinces differ.
        realm.religion = world.Get(realm.provinces.front()).religion;
        realm.continent = world.Get(realm.provinces.front()).continent;
    }
}

// Returns realm indexes, not country ids. The set makes them unique and ascending, and callers
// rely on that order when they take the first or last neighbour.
std::vector<int> CSampleScenario::NeighbourRealms(std::size_t realm) const
{
    std::set<int> found;
    for (int p : realms[realm].provinces) {
        for (const NeighbourEntry& entry : world.Get(p).neighbours) {
            const int n = static_cast<int>(entry.neighbour);
            // Neighbour ids are used as indexes into realmOf, so those outside the province range
            // are dropped first.
            if (n > 0 && n < kProvinceCount) {
                const int other = realmOf[static_cast<std::size_t>(n)];
                // A negative entry is a province with no realm, such as a sea zone, so countries
                // facing each other only across water are not neighbours.
                if (other >= 0 && other != static_cast<int>(realm))
                    found.insert(other);
            }
        }
    }
    return std::vector<int>(found.begin(), found.end());
}

CResult CSampleScenario::Write(const std::string& root)
{
    // A failed template ends the run before the full scenario is begun.
    if (CResult saved = Save(root, kTemplateName, false); !saved)
        return saved;
    return Save(root, kFullName, true);
}

CResult CSampleScenario::Save(const std::string& root, const char* name, bool full)
{
    CGame game;
    // A file that does not exist reads as an empty scenario: the state is
    // made afresh and the records are built into it.
    game.SetFileName((std::filesystem::path(root) / "Scenarios" / ".none").string());
    // Must come before Build, which puts its records into the global state made here.
    static_cast<void>(game.Open());
    Build(full);
    const std::filesystem::path file = std::filesystem::path(root) / name;
    std::error_code ignored;
    // This overload reports filesystem errors through its argument instead of throwing; any
    // trouble is left to show in the result of game.Save.
    std::filesystem::create_directories(file.parent_path(), ignored);
    const std::string path = file.string();
    if (!game.Save(path)) {
        return CResult::Failure("cannot write " + path);
    }
    return CResult::Ok();
}

void CSampleScenario::Build(bool full)
{
    std::vector<std::size_t> chosen;
    for (std::size_t i = 0; i < realms.size(); ++i) {
        // The template takes the first European realms in index order, up to its limit, judged by
        // the continent of the capital.
        if (full || (realms[i].continent == "Europe" && chosen.size() < kTemplateCountries))
            chosen.push_back(i);
    }
    for (std::size_t i : chosen)
        BuildCountry(realms[i], full);
    // Looks up countries by id, so it follows their creation. It also has to precede BuildTrade,
    // which finds the template's seat by the emperor chosen here.
    BuildHeader(chosen, full);
    BuildTrade(chosen, full);
    if (full) {
        BuildDiplomacy(chosen);
        for (std::size_t i : chosen)
            BuildUnits(realms[i]);
    }
}

// Centres of trade in the capitals of the largest countries (the emperor's
// in the template), each with a merchant of its owner and of neighbours,
// who know the province.
void CSampleScenario::BuildTrade(const std::vector<std::size_t>& chosen, bool full)
{
    std::vector<std::size_t> seats;
    if (full) {
        seats = chosen;
        // A stable sort keeps realms of equal size in index order, so the choice of seats does not
        // hang on how the library sorts.
        std::stable_sort(seats.begin(), seats.end(), [this](std::size_t a, std::size_t b) {
            return realms[a].provinces.size() > realms[b].provinces.size();
        });
        seats.resize(std::min<std::size_t>(seats.size(), kFullCentres));
    } else {
        for (std::size_t i : chosen) {
            if (realms[i].countryId == GlobalData().emperor)
                seats.push_back(i);
        }
    }
    for (std::size_t seat : seats) {
        const int province = realms[seat].provinces.front();
        auto centre = std::make_unique<CTradeCentre>();
        centre->SetLocation(province);
        // The owner goes in first: position 0 earns the higher merchant level below.
        std::vector<int> traders{realms[seat].countryId};
        // Adds up to three neighbours. The template passes an empty list because NeighbourRealms
        // covers all realms, including those whose countries were not created there.
        for (int n : full ? NeighbourRealms(seat) : std::vector<int>{}) {
            if (traders.size() < 4)
                traders.push_back(realms[static_cast<std::size_t>(n)].countryId);
        }
        // The template draws its one foreign merchant from the chosen realms instead, taking the
        // first that is not the owner.
        if (!full) {
            for (std::size_t i : chosen) {
                if (realms[i].countryId != realms[seat].countryId && traders.size() < 2)
                    traders.push_back(realms[i].countryId);
            }
        }
        for (std::size_t t = 0; t < traders.size(); ++t) {
            auto merchant = std::make_unique<CMerchant>();
            merchant->SetCountry(traders[t]);
            merchant->SetLevel(t == 0 ? 2.0f : 1.0f);
            // Gives 10 to 99, differing by province and by the trader's position in the list.
            merchant->value = static_cast<float>(10 + Hash(static_cast<std::uint32_t>(province), t) % 90);
            centre->SetMerchant(std::move(merchant));
            CCountry* trader = GetCountry(traders[t]);
            // Knowledge is stored twice, in the country and in the province, and both must be
            // updated together. The test avoids a second entry for provinces BuildCountry already
            // made known.
            if (!trader->knownProvinces.Contains(province)) {
                trader->knownProvinces.Add(province);
                GetProvince(province)->MarkKnown(traders[t]);
            }
        }
        TradeCentres().Add(std::move(centre));
    }
    // Runs once, after the last centre is in the list.
    TradeCentres().AssignAllProvinces();
}

// An army in the capital; a country with a port also a fleet in its sea
// zone, every third one carrying an army.
void CSampleScenario::BuildUnits(const Realm& realm)
{
    CCountry* country = GetCountry(realm.countryId);
    // The multiplier sets these numbers apart from those BuildCountry hashes from the plain id.
    const std::uint32_t seed = static_cast<std::uint32_t>(realm.countryId) * 17u;
    const int capital = realm.provinces.front();
    CArmy* army = country->CreateArmy(capital);
    country->RenameUnit(army, (std::string(GetProvince(capital)->cityName) + " Guard").c_str());
    // Gives 2000 to 9999 men; the lines below work alike, with 500 to 3499 cavalry and 0 to 19
    // guns.
    army->infantry = static_cast<float>(2000 + Hash(seed, 1) % 8000);
    army->cavalry = static_cast<float>(500 + Hash(seed, 2) % 3000);
    army->artillery = static_cast<float>(Hash(seed, 3) % 20);
    army->morale = 0.8f;
    const int sea = world.Get(capital).portSeaZone;
    // A capital without a valid port zone gets the land army alone.
    if (sea <= 0 || sea >= kProvinceCount)
        return;
    CFleet* fleet = country->CreateFleet(sea);
    country->RenameUnit(fleet, "Home Fleet");
    fleet->warships = static_cast<float>(4 + Hash(seed, 4) % 20);
    fleet->transports = static_cast<float>(2 + Hash(seed, 5) % 6);
    fleet->morale = 0.7f;
    if (realm.countryId % 3 != 0)
        return;
    // Created in the fleet's own sea zone, so that the army and the fleet carrying it are in the
    // same place.
    CArmy* marines = country->CreateArmy(sea);
    country->RenameUnit(marines, "Marines");
    marines->infantry = static_cast<float>(1000 + Hash(seed, 6) % 2000);
    marines->morale = 0.6f;
    fleet->AddCarriedArmy(marines);
}

void CSampleScenario::BuildHeader(const std::vector<std::size_t>& chosen, bool full)
{
    CGlobalData& global = GlobalData();
    CScenarioHeader& header = *global.header;
    const int startYear = full ? 1492 : 1419;
    const int endYear = full ? 1792 : 1819;
    std::snprintf(header.name, sizeof header.name, "%s", full ? "Sample Full" : "New Scenario");
    header.startYear = startYear;
    header.endYear = endYear;
    // Months count from 0, so this is the first month and the 11 below the last. BuildDiplomacy
    // later reads this date as the start of its alliances.
    global.startDate = CDate(startYear, 0, full ? 1 : 0);
    global.endDate = CDate(endYear, 11, 29);

    // The biggest countries are the ones offered to the player.
    std::vector<std::size_t> bySize = chosen;
    std::stable_sort(bySize.begin(), bySize.end(), [this](std::size_t a, std::size_t b) {
        return realms[a].provinces.size() > realms[b].provinces.size();
    });
    // Eight countries in the full scenario and three in the template, or fewer when not that many
    // were chosen.
    const std::size_t offered = std::min<std::size_t>(bySize.size(), full ? 8 : 3);
    for (std::size_t i = 0; i < offered; ++i) {
        const int id = realms[bySize[i]].countryId;
        header.selectable.Add(id);
        header.SetSelectableNation(id, 0);
        GetCountry(id)->major = true;
    }
    // The ids went in by realm size, so the list is sorted once all are present.
    header.SortSelectable();

    // The emperor is the first catholic country; failing one, the first
    // country becomes catholic.
    global.emperor = 0;
    // Goes by the order of chosen, not by size, so the emperor need not be among the countries
    // offered to the player.
    for (std::size_t i : chosen) {
        if (CountryStateReligion(realms[i].countryId) == RELIGION_CATHOLIC) {
            global.emperor = realms[i].countryId;
            break;
        }
    }
    // With no countries at all the emperor stays 0.
    if (global.emperor == 0 && !chosen.empty()) {
        global.emperor = realms[chosen.front()].countryId;
        CReligionInfo& religion = GetCountry(global.emperor)->religion;
        religion.type = RELIGION_CATHOLIC;
        // Both tolerances are raised together, keeping them equal as BuildCountry leaves them.
        religion.tolerance[RELIGION_CATHOLIC] = religion.tolerance[RELIGION_CREFCATHOLIC] = 1.0f;
    }
}

void CSampleScenario::BuildCountry(const Realm& realm, bool full)
{
    CCountry* country = CreateCountry(realm.countryId);
    const std::uint32_t seed = static_cast<std::uint32_t>(realm.countryId);
    // The type indexes the tolerance array next, so a value that is no religion is replaced by
    // pagan first.
    country->religion.type = IsReligion(realm.religion) ? realm.religion : RELIGION_PAGAN;
    // Has to be set before the copy below, so that a catholic country ends with 1.0 in both
    // entries.
    country->religion.tolerance[country->religion.type] = 1.0f;
    // Counter-reformed catholics are tolerated as the catholics are.
    country->religion.tolerance[RELIGION_CREFCATHOLIC] = country->religion.tolerance[RELIGION_CATHOLIC];
    country->cultures.Add(world.Get(realm.provinces.front()).culture);
    // A set, because neighbouring provinces of one realm name each other and share sea zones.
    std::set<int> known;
    for (std::size_t i = 0; i < realm.provinces.size(); ++i) {
        const int p = realm.provinces[i];
        const CSampleWorld::Province& province = world.Get(p);
        // Far from home, some of a large country's land is held by trading posts.
        const bool post = full && i > 0 && realm.continent != province.continent && Hash(seed, p) % 3 == 0;
        // About one in three of the full scenario's provinces on another continent than the
        // capital; the test on i keeps the capital itself a city.
        if (post) {
            country->AddTradingPost(p)->level = static_cast<float>(1 + Hash(seed, p) % 4);
        } else {
            CCity* city = country->AddCity(p);
            // The capital, at position 0, has a fixed 20000 people; other cities get 800 to 9799.
            city->SetPopulation(i == 0 ? 20000.0f : static_cast<float>(800 + Hash(seed, p) % 9000));
            // The swapped arguments give a different hash from the one above, so fortress levels
            // of 0 to 2 do not follow population.
            city->fortress.SetLevel(i == 0 ? 3.0f : static_cast<float>(Hash(p, seed) % 3));
            city->capital = i == 0;
        }
        country->nationalProvinces.Add(p);
        known.insert(p);
        if (province.portSeaZone > 0)
            known.insert(province.portSeaZone);
        for (const NeighbourEntry& entry : province.neighbours)
            known.insert(static_cast<int>(entry.neighbour));
    }
    // Neighbour ids were collected unchecked, so the range is tested here before they are used to
    // look up a province.
    for (int p : known) {
        if (p > 0 && p < kProvinceCount) {
            country->knownProvinces.Add(p);
            GetProvince(p)->MarkKnown(realm.countryId);
        }
    }
    // Comes after the loop, when all the cities exist and the first is flagged as capital.
    country->ChooseCapital();
    // Gives 50 to 449. From here on each property has its own second hash argument; a new property
    // should take an unused one, which leaves the existing values unchanged.
    country->treasury = static_cast<float>(50 + Hash(seed, 1) % 400);
    country->badboy = static_cast<int>(Hash(seed, 2) % 8);
    // Ten points for each province, so a realm of 12 starts with 120.
    country->vp = country->startVp = static_cast<float>(realm.provinces.size() * 10);
    country->merchants = static_cast<float>(1 + Hash(seed, 3) % 3);
    country->colonists = static_cast<float>(Hash(seed, 4) % 3);
    country->diplomats = static_cast<float>(1 + Hash(seed, 5) % 3);
    country->technology.land.SetLevel(static_cast<int>(2 + Hash(seed, 6) % 10));
    country->technology.naval.SetLevel(static_cast<int>(1 + Hash(seed, 7) % 8));
    country->technology.trade.SetLevel(static_cast<int>(1 + Hash(seed, 8) % 4));
    country->technology.infra.SetLevel(static_cast<int>(1 + Hash(seed, 9) % 4));
    BuildRulers(realm.countryId);
    // About one country in five owes the bank money, in the full scenario only.
    if (full && Hash(seed, 10) % 5 == 0) {
        auto* loan = new CLoan(realm.countryId);
        loan->AssignNewIdentifier();
        loan->lender.id = CLoan::kBankCountryId;
        loan->interest = static_cast<int>(3 + Hash(seed, 11) % 8);
        loan->amount = static_cast<int>(100 + Hash(seed, 12) % 900);
        // Falls in 1495 to 1504, after the full scenario begins in 1492, so no loan has run out at
        // the start.
        loan->expiryDate = CDate(1495 + static_cast<int>(Hash(seed, 13) % 10), 5, 1);
        country->loans.Add(loan);
    }
}

// A ruler, the rulers to follow, and the country's historical leaders.
void CSampleScenario::BuildRulers(int countryId)
{
    CCountry* country = GetCountry(countryId);
    // Another multiplier than in BuildUnits, so rulers and units of a country draw on different
    // numbers.
    const std::uint32_t seed = static_cast<std::uint32_t>(countryId) * 31u;
    auto monarch = std::make_unique<CMonarch>();
    monarch->leader.SetName(PersonName(seed).c_str());
    // Each of the three abilities lies between 3 and 9.
    monarch->mil = static_cast<int>(3 + Hash(seed, 1) % 7);
    monarch->dip = static_cast<int>(3 + Hash(seed, 2) % 7);
    monarch->adm = static_cast<int>(3 + Hash(seed, 3) % 7);
    monarch->leader.startDate = CDate(1470 + static_cast<int>(Hash(seed, 4) % 20), 0, 1);
    monarch->leader.AssignNewIdentifier();
    monarch->SetOwner(country);
    // Ownership passes to the country here and the local pointer becomes empty, so everything must
    // be set before this line.
    country->monarch = std::move(monarch);
    for (int i = 0; i < 2; ++i) {
        auto* next = new CHistoricalMonarch;
        next->leader.SetName(PersonName(seed + 1u + static_cast<std::uint32_t>(i)).c_str());
        next->mil = static_cast<int>(2 + Hash(seed, 10u + static_cast<std::uint32_t>(i)) % 8);
        next->dip = static_cast<int>(2 + Hash(seed, 20u + static_cast<std::uint32_t>(i)) % 8);
        next->adm = static_cast<int>(2 + Hash(seed, 30u + static_cast<std::uint32_t>(i)) % 8);
        // The first successor starts in 1500 to 1519, the second in 1525 to 1544. The step of 25
        // years exceeds the spread of 20, so the two stay in order.
        next->leader.startDate = CDate(1500 + 25 * i + static_cast<int>(Hash(seed, 40u + i) % 20), 0, 1);
        next->leader.AssignNewIdentifier();
        next->SetOwner(country);
        country->monarchTable.records.Add(next);
    }
    auto* general = new CHistoricalLeader;
    general->SetName(PersonName(seed + 7u).c_str());
    // About one leader in four is an admiral, despite the variable's name.
    general->category = Hash(seed, 50) % 4 == 0 ? LEADER_ADMIRAL : LEADER_GENERAL;
    general->rank = static_cast<int>(1 + Hash(seed, 51) % 5);
    general->fire = static_cast<std::int8_t>(1 + Hash(seed, 52) % 5);
    general->shock = static_cast<std::int8_t>(1 + Hash(seed, 53) % 5);
    general->movement = static_cast<std::int8_t>(1 + Hash(seed, 54) % 5);
    general->startDate = CDate(1490 + static_cast<int>(Hash(seed, 55) % 30), 0, 1);
    // Counted from the start date just set: a leader starting in 1490 dies in 1510.
    general->deathDate = CDate(general->startDate.year + 20, 0, 1);
    general->AssignNewIdentifier();
    general->SetOwner(country);
    country->leaderTable.records.Add(general);
}

// Relations with the neighbours, and among the countries a few military
// alliances, royal marriages, vassalizations and wars between neighbours.
void CSampleScenario::BuildDiplomacy(const std::vector<std::size_t>& chosen)
{
    CDiplomacy& diplomacy = Diplomacy();
    const CDate start = GlobalData().startDate;
    // Makes one alliance from the scenario's start date and completes it, members and identifier
    // included, before the diplomacy object receives it.
    const auto treaty = [&diplomacy, &start](int type, std::initializer_list<int> members) {
        auto* alliance = new CAlliance;
        alliance->Init(start);
        alliance->type = type;
        for (int id : members)
            alliance->AddMember(id);
        alliance->AssignNewIdentifier();
        diplomacy.AddAlliance(alliance);
    };
    for (std::size_t i : chosen) {
        const int id = realms[i].countryId;
        const std::vector<int> neighbours = NeighbourRealms(i);
        CCountry* country = GetCountry(id);
        for (int n : neighbours) {
            const int other = realms[static_cast<std::size_t>(n)].countryId;
            const std::uint32_t h = Hash(static_cast<std::uint32_t>(id), static_cast<std::uint32_t>(other));
            // The remainder is made signed before 100 is taken off; in unsigned arithmetic small
            // values would wrap to huge ones. The result is -100 to 150. Each side hashes the ids
            // in its own order, so two countries can value each other differently.
            country->relations.Entry(other)->SetValue(static_cast<float>(static_cast<int>(h % 251) - 100));
            country->relations.Entry(other)->trade = h % 3 == 0;
        }
        // The lines below take the first and last neighbour, which an isolated country lacks.
        if (neighbours.empty())
            continue;
        // The neighbour with the lowest realm index; with a single neighbour, first and last are
        // the same country.
        const int first = realms[static_cast<std::size_t>(neighbours.front())].countryId;
        const int last = realms[static_cast<std::size_t>(neighbours.back())].countryId;
        // The remainders are of the realm index, not the country id, and the tests are
        // independent: realm 10 can get both this alliance and the marriage below, since 10 % 7 is
        // 3.
        if (i % 10 == 0 && neighbours.size() >= 2)
            treaty(ALLIANCE_MILITARY, {id, first, realms[static_cast<std::size_t>(neighbours[1])].countryId});
        if (i % 7 == 3)
            treaty(ALLIANCE_MARRIAGE, {id, last});
        if (i % 13 == 5)
            treaty(ALLIANCE_VASSALIZATION, {id, first});
        // Picks realms 2, 21, 40 and so on, each attacking its last neighbour.
        if (i % 19 == 2) {
            auto* war = new CWar;
            war->AssignNewIdentifier();
            // Two years before the full scenario starts, so the war is already under way; realm 21
            // gets month 9.
            war->date = CDate(1490, static_cast<int>(i % 12), 1);
            // The attackers are made first, which fixes the order in which the two sides receive
            // their identifiers.
            for (bool attacking : {true, false}) {
                auto side = std::make_unique<CAlliance>();
                side->Init(start);
                side->type = ALLIANCE_WAR_SIDE;
                side->AddMember(attacking ? id : last);
                side->AssignNewIdentifier();
                if (attacking)
                    war->SetAttackers(std::move(side));
                else
                    war->SetDefenders(std::move(side));
            }
            // Gives 0 to 39 points, entered only in the attacker's score.
            war->attackerScore.SetScore(id, last, static_cast<int>(Hash(static_cast<std::uint32_t>(id), 3) % 40));
            diplomacy.AddWar(war);
        }
    }
}
