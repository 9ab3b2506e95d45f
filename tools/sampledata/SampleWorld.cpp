/*
 * Generates a complete artificial world map that comes out the same on each run. Build drives the
 * stages in a fixed order: jittered seed points grow into provinces on a coarse cell grid, noise
 * decides land, water and terrain, and the seeds are then given province ids that satisfy a fixed
 * list of straits. Up to the id step the working data is indexed by seed; from there on cells and
 * provinces are indexed by province id. Relief, neighbour lists, names, economy and ports are
 * derived from those two tables, and LightAt later turns the stored relief into pixel brightness.
 */
#include "sampledata/SampleWorld.h"

#include "data/CultureTable.h"
#include "data/GoodsTable.h"
#include "map/GeographyNames.h"
#include "base/AsciiCase.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <set>

namespace {

// 64 by 26 slots make 1664, 50 more than the 1614 seeds needed, so PlaceSeeds leaves 50 slots
// empty. The slot counts must stay at or above the seed count in total.
constexpr int kSlotsX = 64;
constexpr int kSlotsY = 26;
constexpr int kSlotWidth = WORLD_WIDTH / kSlotsX; // 296
constexpr double kSlotHeight = static_cast<double>(WORLD_HEIGHT) / kSlotsY;
constexpr int kSeedCount = kLastMapProvince;
// Strait links count towards this limit as well as shared borders, which is why AssignIds leaves
// room for them and FindNeighbours checks the combined list.
constexpr int kMaxNeighbours = 15;
constexpr int kLakeCount = 16;
// Terrain numbers 0 to 4 are ordinary land, and several tests below rely on that by comparing with
// <= 4. A new land type numbered above 4 would be treated as neither land nor sea there.
constexpr int kTerrainSea = 5;
constexpr int kTerrainLake = 6;
constexpr int kTerrainImpassable = 8;
// The centre of the start view in map pixels. Classify forces land around it, and AssignIds hands
// out the special ids in order of distance from it.
constexpr int kEuropeX = 11000;
constexpr int kEuropeY = 2300;

// Relief light: flat land sits in the middle of the colour scale, hill
// shading moves slopes up to about kShadeGain either way.
constexpr double kFlatLight = 31;
constexpr double kShadeGain = 30;
constexpr double kReliefScale = 40; // height units across two cells to slope
constexpr double kSeaLight = 26;
// The outline values are added to the light beneath them, so flat land goes from 31 to 57 and sea
// from 26 to 32. The sum is capped at 63 in LightAt.
constexpr double kLandOutline = 26;
constexpr double kSeaOutline = 6;

// Mixes two numbers into a repeatable pseudo-random one. It keeps no state, so a choice based on
// it depends on its arguments and not on the order of calls. Unsigned overflow is intended and
// well defined. Changing a constant here changes land, names and attributes together.
std::uint32_t Hash(std::uint32_t a, std::uint32_t b = 0)
{
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

double Smooth(double t)
{
    return t * t * (3 - 2 * t);
}

// Value noise in 0..1 on a lattice of `period` pixels, wrapping east-west.
double ValueNoise(double x, double y, int period, std::uint32_t salt)
{
    // At least one column is kept, so the modulo in `at` cannot divide by zero even for a period
    // wider than the world.
    const int columns = std::max(1, WORLD_WIDTH / period);
    const double gx = x / period;
    const double gy = y / period;
    const int x0 = static_cast<int>(std::floor(gx));
    const int y0 = static_cast<int>(std::floor(gy));
    const double fx = Smooth(gx - x0);
    const double fy = Smooth(gy - y0);
    auto at = [&](int ix, int iy) {
        // The double modulo also maps negative columns into range: with 16 columns, -1 becomes 15
        // and 16 becomes 0. This is what joins the noise at the east-west seam.
        const int wrapped = ((ix % columns) + columns) % columns;
        return (Hash(static_cast<std::uint32_t>(wrapped) * 7919u + static_cast<std::uint32_t>(iy + 1000), salt) &
                0xFFFF) /
               65535.0;
    };
    const double top = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx;
    const double bottom = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx;
    return top * (1 - fy) + bottom * fy;
}

// Adds three layers of noise, each with half the period of the one before. The weights sum to 1,
// so the result stays in 0..1. The layers use salt, salt + 1 and salt + 2, so another noise field
// should keep clear of all three to stay unrelated. The periods are 4, 2 and 1 slot widths, which
// fit a world 64 slots wide exactly.
double Fractal(double x, double y, std::uint32_t salt)
{
    return 0.55 * ValueNoise(x, y, 1184, salt) + 0.3 * ValueNoise(x, y, 592, salt + 1) +
           0.15 * ValueNoise(x, y, 296, salt + 2);
}

// How much a point belongs to one of the continents: 1 at a continent's
// heart, falling to 0 at the edge of its ellipse.
double ContinentMask(double x, double y)
{
    struct Ellipse {
        double x, y, rx, ry;
    };
    static constexpr Ellipse kContinents[] = {
        {4200, 2000, 1900, 1300}, // the north-western continent
        {5600, 4800, 1000, 1600}, // its southern neighbour
        {11000, 2100, 1300, 700}, // around the start view
        {11300, 4400, 1400, 1700},
        {14800, 2200, 3000, 1400},
        {14500, 3600, 900, 600},
        {16800, 5400, 1200, 700},
    };
    // Overlapping ellipses take the larger value, not the sum, and points outside all of them stay
    // at 0. For example (11000, 2450) lies half a radius south of the third ellipse's centre,
    // which gives 1 - 0.25 = 0.75.
    double mask = 0;
    for (const Ellipse& e : kContinents) {
        const double dx = (x - e.x) / e.rx;
        const double dy = (y - e.y) / e.ry;
        mask = std::max(mask, 1 - (dx * dx + dy * dy));
    }
    return mask;
}

const char* const kSyllables[] = {
    "ka", "lo", "mir", "ta", "ven", "dra", "sel", "or", "ba", "nis", "tor", "al", "ru", "gan", "e",   "thi",
    "mo", "ri", "zan", "ko", "vel", "ar", "du", "sen", "il", "pra", "go", "ma", "lin", "ost", "ve", "han",
    "ne", "bri", "cas", "to", "ur", "fel", "mun", "ska", "ro", "den", "as", "que", "li", "tan", "bo", "wen",
};
constexpr std::uint32_t kSyllableCount = sizeof kSyllables / sizeof kSyllables[0];

// Joins two or three syllables chosen by the seed. Second argument 1 picks the count and 2 upwards
// picks the syllables, so the choices are independent. The capital letter is made by ASCII
// arithmetic, which requires each syllable to start with a lowercase letter.
std::string MakeWord(std::uint32_t seed)
{
    std::string word;
    const int count = 2 + static_cast<int>(Hash(seed, 1) % 2);
    for (int i = 0; i < count; ++i)
        word += kSyllables[Hash(seed, static_cast<std::uint32_t>(i + 2)) % kSyllableCount];
    word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

// A name not yet in `used` (compared without regard to case).
std::string UniqueName(std::set<std::string>& used, std::uint32_t seed, const std::string& prefix)
{
    // Tries new words until one is free, so it ends only while unused words remain. With 48
    // syllables there are about 113,000 combinations, far more than the provinces need. The prefix
    // is part of the comparison, so a sea and a land province may share the same word.
    for (std::uint32_t attempt = 0;; ++attempt) {
        const std::string name = prefix + MakeWord(seed * 131u + attempt * 7u);
        std::string folded = name;
        for (char& c : folded)
            c = static_cast<char>(AsciiLower(static_cast<unsigned char>(c)));
        // The set holds the folded spelling while the caller gets the capitalised one. Provinces
        // named earlier keep their word and later ones move on, so names depend on the order of
        // calls.
        if (used.insert(folded).second)
            return name;
    }
}

// Splits the map into continents by straight lines, independent of the ellipses in ContinentMask.
// The order of the tests matters: the Oceania test is reached only for x of 13400 or more, and
// what is left over is Asia.
int ContinentAt(int x, int y)
{
    if (x < 8000)
        return FindContinent("America");
    if (x < 13400)
        return y < 3100 ? FindContinent("Europe") : FindContinent("Africa");
    if (x >= 15000 && y >= 4300)
        return FindContinent("Oceania");
    return FindContinent("Asia");
}

// Picks from the table entries first..last by a coarse spatial bucket, so
// that neighbouring provinces mostly share a name.
int PickByBucket(int first, int last, int x, int y, int bucket)
{
    // Both ends are included, so first must not come after last in the table, and x and y must not
    // be negative. Example: bucket 600 at (11000, 2300) gives 18 * 7 + 3 * 3 = 135; with 20
    // entries that is first + 15.
    const int span = last - first + 1;
    const int key = (x / bucket) * 7 + (y / bucket) * 3;
    return first + key % span;
}

} // namespace

// Pairs of land provinces linked across water though they do not touch. 357 appears twice because
// it has two partners. The ids are fixed, so AssignIds looks for seeds that fit them, and its own
// pair list must be kept in step with this one.
const std::array<std::array<int, 2>, 9>& CSampleWorld::StraitPairs()
{
    static const std::array<std::array<int, 2>, 9> pairs = {{
        {309, 307}, {93, 95}, {477, 357}, {478, 357}, {395, 394}, {359, 479}, {464, 465}, {686, 687}, {339, 337},
    }};
    return pairs;
}

// Each stage uses what earlier ones stored: ids need terrain and seed neighbours, relief needs
// terrain by id, and attributes need boxes and sorted neighbour lists. It is meant to run once per
// object, because PlaceSeeds appends; a second call would count 3228 seeds and fail.
CResult CSampleWorld::Build()
{
    if (!PlaceSeeds()) {
        return CResult::Failure("seed placement failed");
    }
    FillCells();
    if (CResult classified = Classify(); !classified)
        return classified;
    if (CResult assigned = AssignIds(); !assigned)
        return assigned;
    MeasureProvinces();
    BuildRelief();
    if (CResult found = FindNeighbours(); !found)
        return found;
    FillAttributes();
    return CResult::Ok();
}

bool CSampleWorld::PlaceSeeds()
{
    // Drop a few grid slots at random so that exactly 1614 seeds remain.
    std::mt19937 random(20260419u);
    std::vector<bool> dropped(kSlotsX * kSlotsY, false);
    int toDrop = kSlotsX * kSlotsY - kSeedCount;
    while (toDrop > 0) {
        // The generator's raw output is used with a modulo instead of a library distribution,
        // because the standard fixes the mt19937 sequence but not how distributions consume it. A
        // slot already dropped is drawn again without being counted.
        const std::uint32_t slot = random() % (kSlotsX * kSlotsY);
        if (!dropped[slot]) {
            dropped[slot] = true;
            --toDrop;
        }
    }
    for (int sy = 0; sy < kSlotsY; ++sy) {
        for (int sx = 0; sx < kSlotsX; ++sx) {
            if (dropped[static_cast<std::size_t>(sy * kSlotsX + sx)])
                continue;
            // The jitter keeps a seed between 0.2 and 0.8 of its slot, so seeds in slots side by
            // side are at least about 0.4 of a slot apart. The two draws are separate statements
            // to fix their order, and dropped slots draw nothing.
            const double jx = 0.2 + 0.6 * (random() % 1000) / 1000.0;
            const double jy = 0.2 + 0.6 * (random() % 1000) / 1000.0;
            const int px = static_cast<int>(sx * kSlotWidth + jx * kSlotWidth);
            const int py = static_cast<int>(sy * kSlotHeight + jy * kSlotHeight);
            seeds.push_back(Point{px / kCell, py / kCell}); // in cells
        }
    }
    return static_cast<int>(seeds.size()) == kSeedCount;
}

// Assigns each cell to its nearest seed, which gives the provinces their shapes. Only the 5 by 5
// slots around the cell are searched, instead of all 1614 seeds.
void CSampleWorld::FillCells()
{
    // Slot -> seed index, for the search around each cell.
    std::vector<int> slotSeed(kSlotsX * kSlotsY, -1);
    for (std::size_t s = 0; s < seeds.size(); ++s) {
        // Recovers the slot from the seed's cell position. The 0.2 margin left by the jitter
        // absorbs the rounding to whole cells, provided a cell is smaller than a fifth of a slot.
        const int sx = seeds[s].x * kCell / kSlotWidth;
        const int sy = static_cast<int>(seeds[s].y * kCell / kSlotHeight);
        slotSeed[static_cast<std::size_t>(sy * kSlotsX + sx)] = static_cast<int>(s);
    }
    seedCells.assign(static_cast<std::size_t>(kCellsX) * kCellsY, 0);
    for (int cy = 0; cy < kCellsY; ++cy) {
        const int sy = static_cast<int>(cy * kCell / kSlotHeight);
        for (int cx = 0; cx < kCellsX; ++cx) {
            const int sx = cx * kCell / kSlotWidth;
            // Seam cells never look across x = 0, so no province straddles it.
            int best = -1;
            long bestDistance = 0;
            for (int y = std::max(0, sy - 2); y <= std::min(kSlotsY - 1, sy + 2); ++y) {
                for (int x = std::max(0, sx - 2); x <= std::min(kSlotsX - 1, sx + 2); ++x) {
                    const int s = slotSeed[static_cast<std::size_t>(y * kSlotsX + x)];
                    if (s < 0)
                        continue;
                    const long dx = seeds[static_cast<std::size_t>(s)].x - cx;
                    const long dy = seeds[static_cast<std::size_t>(s)].y - cy;
                    const long distance = dx * dx + dy * dy;
                    // The strict comparison lets the first seed in scan order win a tie, so the
                    // borders are the same on each run.
                    if (best < 0 || distance < bestDistance) {
                        best = s;
                        bestDistance = distance;
                    }
                }
            }
            const std::size_t cell = static_cast<std::size_t>(cy) * kCellsX + static_cast<std::size_t>(cx);
            seedCells[cell] = static_cast<std::uint16_t>(best);
        }
    }
}

// Finds which seeds' areas touch, then gives each seed a terrain in two passes: land against sea
// first, lakes second. Lakes have to wait because the test for one looks at the final terrain of
// all its neighbours.
CResult CSampleWorld::Classify()
{
    const std::size_t count = seeds.size();
    seedNeighbours.assign(count, {});
    std::vector<std::set<int>> sets(count);
    for (int cy = 0; cy < kCellsY; ++cy) {
        for (int cx = 0; cx < kCellsX; ++cx) {
            const int a = seedCells[static_cast<std::size_t>(cy) * kCellsX + static_cast<std::size_t>(cx)];
            // The right-hand neighbour wraps at the last column, so provinces on either side of
            // the seam count as touching although none crosses it. Rows do not wrap. Looking only
            // right and down is enough, since each contact is stored for both sides.
            const int right = seedCells[static_cast<std::size_t>(cy) * kCellsX +
                                        static_cast<std::size_t>((cx + 1) % kCellsX)];
            if (right != a) {
                sets[static_cast<std::size_t>(a)].insert(right);
                sets[static_cast<std::size_t>(right)].insert(a);
            }
            if (cy + 1 < kCellsY) {
                const int down =
                    seedCells[static_cast<std::size_t>(cy + 1) * kCellsX + static_cast<std::size_t>(cx)];
                if (down != a) {
                    sets[static_cast<std::size_t>(a)].insert(down);
                    sets[static_cast<std::size_t>(down)].insert(a);
                }
            }
        }
    }
    // Copying from a set leaves each list sorted and free of duplicates; the binary search in
    // AssignIds depends on that order.
    for (std::size_t s = 0; s < count; ++s)
        seedNeighbours[s].assign(sets[s].begin(), sets[s].end());

    // Land where the noise is high, and always around the start view.
    seedTerrain.assign(count, kTerrainSea);
    for (std::size_t s = 0; s < count; ++s) {
        const double x = seeds[s].x * kCell;
        const double y = seeds[s].y * kCell;
        const double nearEurope = std::hypot(x - kEuropeX, y - kEuropeY);
        // Where the mask is 0, the noise must exceed 0.75 to make land. Where the mask is above
        // about 0.643, it is land whatever the noise says, since 0.7 * 0.643 already reaches 0.45.
        // The distance test guarantees land within 900 pixels of the start view.
        const bool land = 0.6 * Fractal(x, y, 11) + 0.7 * ContinentMask(x, y) > 0.45 || nearEurope < 900;
        if (!land)
            continue;
        const std::uint32_t h = Hash(static_cast<std::uint32_t>(s), 5);
        const double mountains = ValueNoise(x, y, 700, 21);
        const bool dryBelt = y > 2900 && y < 3900 && x > 9000;
        // The first matching test wins: the strips near the poles are impassable even where the
        // noise says mountains, and mountains interrupt the desert belt. About two thirds of the
        // other land in the belt becomes desert.
        if (y < 350 || y > WORLD_HEIGHT - 350)
            seedTerrain[s] = kTerrainImpassable;
        else if (mountains > 0.68)
            seedTerrain[s] = 2;
        else if (dryBelt && h % 3 != 0)
            seedTerrain[s] = 3;
        else
            seedTerrain[s] = static_cast<int>(h % 5 == 4 ? 4 : h % 2); // plains, forest, some marsh
    }
    // Lakes: inland provinces whose neighbours are all ordinary land.
    int lakes = 0;
    // Takes candidates in seed order until the quota is filled. Fewer lakes are accepted, but none
    // at all is a failure.
    for (std::size_t s = 0; s < count && lakes < kLakeCount; ++s) {
        if (seedTerrain[s] > 4 || Hash(static_cast<std::uint32_t>(s), 9) % 6 != 0)
            continue;
        // A lake already placed has terrain 6 and fails this test for its neighbours, so two lakes
        // cannot touch. Nor can a lake touch the sea or impassable land.
        const bool enclosed = std::all_of(seedNeighbours[s].begin(), seedNeighbours[s].end(),
                                          [&](int n) { return seedTerrain[static_cast<std::size_t>(n)] <= 4; });
        if (enclosed && seedNeighbours[s].size() <= 8) {
            seedTerrain[s] = kTerrainLake;
            ++lakes;
        }
    }
    if (lakes == 0) {
        return CResult::Failure("no place for a lake");
    }
    return CResult::Ok();
}

// Decides which seed gets which province id. Ids with special demands go first, the most demanding
// before the rest, and the leftover ids fill the remaining seeds. It ends by translating the cell
// grid from seed indexes to ids and storing each province's terrain and centre.
CResult CSampleWorld::AssignIds()
{
    const std::size_t count = seeds.size();
    auto isLand = [&](int s) { return seedTerrain[static_cast<std::size_t>(s)] <= 4; };
    auto isSea = [&](int s) { return seedTerrain[static_cast<std::size_t>(s)] == kTerrainSea; };
    auto adjacent = [&](int a, int b) {
        const auto& list = seedNeighbours[static_cast<std::size_t>(a)];
        return std::binary_search(list.begin(), list.end(), b);
    };
    // Measured in map pixels and not wrapped at the seam, so two coasts facing each other across x
    // = 0 count as far apart and are not paired.
    auto distance = [&](int a, int b) {
        return std::hypot(seeds[static_cast<std::size_t>(a)].x - seeds[static_cast<std::size_t>(b)].x,
                          seeds[static_cast<std::size_t>(a)].y - seeds[static_cast<std::size_t>(b)].y) *
               kCell;
    };
    std::vector<bool> used(count, false);
    // Two coastal land provinces across one sea zone, not touching.
    auto partners = [&](int a, double reach) {
        // Walks from the province to each adjoining sea and from there to that sea's other shores.
        // Seeds that already have an id are left out. A partner may have at most 13 neighbours, so
        // the strait brings it to 14, within the limit of 15. The result is sorted by seed index,
        // so the first entry is not necessarily the nearest.
        std::vector<int> found;
        for (const int sea : seedNeighbours[static_cast<std::size_t>(a)]) {
            if (!isSea(sea))
                continue;
            for (const int b : seedNeighbours[static_cast<std::size_t>(sea)]) {
                if (b != a && isLand(b) && !used[static_cast<std::size_t>(b)] && !adjacent(a, b) &&
                    distance(a, b) < reach && std::find(found.begin(), found.end(), b) == found.end() &&
                    seedNeighbours[static_cast<std::size_t>(b)].size() < kMaxNeighbours - 1)
                    found.push_back(b);
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    };
    idOfSeed.assign(count, 0);
    std::vector<bool> taken(kMapProvinceCount, false);
    // Updates the id, the used seed and the taken id together. The searches skip used seeds and
    // the final fill skips taken ids, so ids should be given out only through here.
    auto give = [&](int seed, int id) {
        idOfSeed[static_cast<std::size_t>(seed)] = id;
        used[static_cast<std::size_t>(seed)] = true;
        taken[static_cast<std::size_t>(id)] = true;
    };
    // Start the strait search near the start view so they land in view.
    std::vector<int> order(count);
    for (std::size_t s = 0; s < count; ++s)
        order[s] = static_cast<int>(s);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const double da = std::hypot(seeds[static_cast<std::size_t>(a)].x * kCell - kEuropeX,
                                     seeds[static_cast<std::size_t>(a)].y * kCell - kEuropeY);
        const double db = std::hypot(seeds[static_cast<std::size_t>(b)].x * kCell - kEuropeX,
                                     seeds[static_cast<std::size_t>(b)].y * kCell - kEuropeY);
        // Equal distances fall back to the seed index, because std::sort does not promise to keep
        // their order and the ids must come out the same everywhere.
        return da != db ? da < db : a < b;
    });
    const double reach = 700;
    // One province with two partners (357 with 477 and 478).
    bool placedTriple = false;
    // Runs before the single pairs, which could otherwise use up the coasts where two free
    // partners exist. The province may have at most 13 neighbours, since its two straits bring it
    // to 15.
    for (const int a : order) {
        if (!isLand(a) || used[static_cast<std::size_t>(a)] ||
            seedNeighbours[static_cast<std::size_t>(a)].size() > kMaxNeighbours - 2)
            continue;
        const std::vector<int> found = partners(a, reach);
        if (found.size() >= 2) {
            give(a, 357);
            give(found[0], 477);
            give(found[1], 478);
            placedTriple = true;
            break;
        }
    }
    // The strait pairs except the two that involve 357, which are placed above.
    const int pairIds[][2] = {{309, 307}, {93, 95}, {395, 394}, {359, 479}, {464, 465}, {686, 687}, {339, 337}};
    std::size_t nextPair = 0;
    // One pass is enough: a province without a partner now will not gain one later, because the
    // number of free seeds only shrinks.
    for (const int a : order) {
        if (nextPair == std::size(pairIds))
            break;
        if (!isLand(a) || used[static_cast<std::size_t>(a)])
            continue;
        const std::vector<int> found = partners(a, reach);
        if (found.empty())
            continue;
        give(a, pairIds[nextPair][0]);
        give(found[0], pairIds[nextPair][1]);
        ++nextPair;
    }
    if (!placedTriple || nextPair != std::size(pairIds)) {
        return CResult::Failure("not enough coast for the straits");
    }
    // Province 1 (selected at start) and the default capital: land near the
    // start view.
    int special = 0;
    for (const int a : order) {
        if (special == 2)
            break;
        if (!isLand(a) || used[static_cast<std::size_t>(a)] || seedTerrain[static_cast<std::size_t>(a)] > 4)
            continue;
        give(a, special == 0 ? 1 : kDefaultCapital);
        ++special;
    }
    int id = 1;
    // The id counter only moves forward, so the remaining ids rise with the seed index. There are
    // as many seeds as ids from 1 to 1614, so a free id is left for each seed.
    for (std::size_t s = 0; s < count; ++s) {
        if (used[s])
            continue;
        while (taken[static_cast<std::size_t>(id)])
            ++id;
        give(static_cast<int>(s), id);
    }
    // From here on the grid holds province ids. Later stages read this one, while seedCells keeps
    // the seed indexes.
    cells.resize(seedCells.size());
    for (std::size_t c = 0; c < cells.size(); ++c)
        cells[c] = static_cast<std::uint16_t>(idOfSeed[seedCells[c]]);
    for (std::size_t s = 0; s < count; ++s) {
        Province& province = provinces[static_cast<std::size_t>(idOfSeed[s])];
        province.terrain = seedTerrain[s];
        // Seeds are stored in cells; this converts to the middle pixel of the seed's cell.
        province.centre = Point{seeds[s].x * kCell + kCell / 2, seeds[s].y * kCell + kCell / 2};
    }
    return CResult::Ok();
}

// Finds the smallest box around each province in map pixels, with both corners inside the box. No
// province crosses the seam, so a box does not stretch over the whole width because of a few cells
// on the far side.
void CSampleWorld::MeasureProvinces()
{
    std::vector<bool> seen(kMapProvinceCount, false);
    for (int cy = 0; cy < kCellsY; ++cy) {
        for (int cx = 0; cx < kCellsX; ++cx) {
            const int id = cells[static_cast<std::size_t>(cy) * kCellsX + static_cast<std::size_t>(cx)];
            BoundingBox& box = provinces[static_cast<std::size_t>(id)].box;
            const int x1 = cx * kCell;
            const int y1 = cy * kCell;
            // The first cell sets the box outright, so its earlier contents cannot affect the
            // minimum and maximum taken afterwards.
            if (!seen[static_cast<std::size_t>(id)]) {
                seen[static_cast<std::size_t>(id)] = true;
                box = BoundingBox{x1, y1, x1 + kCell - 1, y1 + kCell - 1};
                continue;
            }
            box.x1 = std::min(box.x1, x1);
            box.y1 = std::min(box.y1, y1);
            box.x2 = std::max(box.x2, x1 + kCell - 1);
            box.y2 = std::max(box.y2, y1 + kCell - 1);
        }
    }
}

// Turns the neighbour lists by seed into lists by id, then checks them against the straits and the
// limit of 15. It must follow AssignIds, which supplies both the ids and the terrain used for
// sorting.
CResult CSampleWorld::FindNeighbours()
{
    for (std::size_t s = 0; s < seeds.size(); ++s) {
        Province& province = provinces[static_cast<std::size_t>(idOfSeed[s])];
        std::vector<int> ids;
        for (const int n : seedNeighbours[s])
            ids.push_back(idOfSeed[static_cast<std::size_t>(n)]);
        // By id, with lakes after every other neighbour.
        std::sort(ids.begin(), ids.end(), [&](int a, int b) {
            // Example: neighbours 40, 12 and 7, with 12 a lake, come out as 7, 40, 12.
            const bool lakeA = provinces[static_cast<std::size_t>(a)].terrain == kTerrainLake;
            const bool lakeB = provinces[static_cast<std::size_t>(b)].terrain == kTerrainLake;
            return lakeA != lakeB ? lakeB : a < b;
        });
        for (const int id : ids)
            province.neighbours.push_back(NeighbourEntry{static_cast<std::uint32_t>(id), 0, 0});
    }
    // A strait between provinces that already touch would list the same neighbour twice in
    // FinalNeighbours, so it is refused here.
    for (const auto& [a, b] : StraitPairs()) {
        for (const NeighbourEntry& entry : provinces[static_cast<std::size_t>(a)].neighbours) {
            if (entry.neighbour == static_cast<std::uint32_t>(b)) {
                return CResult::Failure("strait provinces " + std::to_string(a) + " and " + std::to_string(b) +
                                        " touch");
            }
        }
    }
    for (int id = 1; id <= kLastMapProvince; ++id) {
        if (FinalNeighbours(id).size() > kMaxNeighbours) {
            return CResult::Failure("province " + std::to_string(id) + " has more than 15 neighbours");
        }
    }
    return CResult::Ok();
}

// Gives the neighbour list as it will stand after loading, without changing the stored one:
// borders, then straits in the order of StraitPairs, then lakes. Province 357, for instance, has
// 477 and 478 after its land and sea neighbours.
std::vector<std::uint32_t> CSampleWorld::FinalNeighbours(int id) const
{
    // The loader inserts straits after the leading (non-lake) neighbours.
    std::vector<std::uint32_t> leading;
    std::vector<std::uint32_t> lakes;
    for (const NeighbourEntry& entry : provinces[static_cast<std::size_t>(id)].neighbours) {
        if (provinces[entry.neighbour].terrain == kTerrainLake)
            lakes.push_back(entry.neighbour);
        else
            leading.push_back(entry.neighbour);
    }
    for (const auto& [a, b] : StraitPairs()) {
        if (a == id)
            leading.push_back(static_cast<std::uint32_t>(b));
        if (b == id)
            leading.push_back(static_cast<std::uint32_t>(a));
    }
    leading.insert(leading.end(), lakes.begin(), lakes.end());
    return leading;
}

bool CSampleWorld::InsideProvince(Point p, int id) const
{
    if (p.x < 0 || p.y < 0 || p.x >= WORLD_WIDTH || p.y >= WORLD_HEIGHT)
        return false;
    return ProvinceAt(p.x, p.y) == static_cast<std::uint32_t>(id);
}

// Works in three steps: a base height and roughness per terrain, a height field with ridged noise
// on top, and the light falling on it. Only the light is kept, in reliefLight, for LightAt to
// read.
void CSampleWorld::BuildRelief()
{
    // Per cell, how high the terrain lies and how rugged it is, blurred so
    // that the land rises and falls across province boundaries, not at them.
    const std::size_t count = cells.size();
    std::vector<float> level(count);
    std::vector<float> rugged(count);
    for (std::size_t c = 0; c < count; ++c) {
        float h = 0;
        float r = 0;
        switch (provinces[cells[c]].terrain) {
        case 0: h = 0.16f, r = 0.05f; break; // plains
        case 1: h = 0.30f, r = 0.35f; break; // forest: hill country
        case 2: h = 0.80f, r = 1.00f; break; // mountains
        case 3: h = 0.14f, r = 0.08f; break; // desert
        case 4: h = 0.08f, r = 0.03f; break; // marsh
        case kTerrainImpassable: h = 0.55f, r = 0.60f; break;
        default: break; // water
        }
        level[c] = h;
        rugged[c] = r;
    }
    // The radii are in cells. The blur lets the low values of water reach into the land, so the
    // ground sinks towards the coast.
    BlurCells(level, 6);
    BlurCells(rugged, 4);

    std::vector<float> height(count, 0.0f);
    for (int cy = 0; cy < kCellsY; ++cy) {
        for (int cx = 0; cx < kCellsX; ++cx) {
            const std::size_t c = static_cast<std::size_t>(cy) * kCellsX + static_cast<std::size_t>(cx);
            // Water stays at height 0 even where the blur has carried some land level into it,
            // which keeps lakes and seas flat.
            if (IsWaterCell(c))
                continue;
            const double x = cx * kCell + kCell / 2;
            const double y = cy * kCell + kCell / 2;
            // Ridged noise: sharp crests and rounded valleys.
            double ridges = 0;
            double weight = 0.5;
            for (int octave = 0; octave < 4; ++octave) {
                // The periods run 512, 256, 128 and 64 pixels, each with its own salt so the
                // layers do not repeat one another. The weights add up to 0.9375, which is the
                // most that ridges can reach.
                const double n = ValueNoise(x, y, 512 >> octave, 90u + static_cast<std::uint32_t>(octave));
                const double ridge = 1 - std::abs(2 * n - 1);
                ridges += weight * ridge * ridge;
                weight *= 0.5;
            }
            const double rolling = ValueNoise(x, y, 384, 99) - 0.5;
            height[c] = static_cast<float>(level[c] + rugged[c] * (0.9 * ridges + 0.3 * rolling));
        }
    }

    // Hill shading from the north-west: each cell's light from the slope of
    // the height field around it. The colour row grows with the light value,
    // and rows further down the scale are darker, so a lit slope gets a
    // value below the flat one.
    const double sun[3] = {-0.5, -0.5, 0.7071};
    reliefLight.assign(count, static_cast<float>(kFlatLight));
    auto heightAt = [&](int cx, int cy) {
        cx = (cx + kCellsX) % kCellsX;
        cy = std::clamp(cy, 0, kCellsY - 1);
        return static_cast<double>(height[static_cast<std::size_t>(cy) * kCellsX + static_cast<std::size_t>(cx)]);
    };
    // Water cells are shaded too, because LightAt blends neighbouring cells and a land pixel on
    // the coast takes part of its light from them.
    for (int cy = 0; cy < kCellsY; ++cy) {
        for (int cx = 0; cx < kCellsX; ++cx) {
            const double dx = (heightAt(cx + 1, cy) - heightAt(cx - 1, cy)) * kReliefScale;
            const double dy = (heightAt(cx, cy + 1) - heightAt(cx, cy - 1)) * kReliefScale;
            const double length = std::sqrt(dx * dx + dy * dy + 1);
            // Slopes turned away beyond the sun's height lie in full shadow.
            const double lit = std::max(0.0, (-dx * sun[0] - dy * sun[1] + sun[2]) / length);
            reliefLight[static_cast<std::size_t>(cy) * kCellsX + static_cast<std::size_t>(cx)] =
                static_cast<float>(kFlatLight - kShadeGain * (lit - sun[2]));
        }
    }
}

// Blurs the grid in place with a sliding window: the sum gains the cell entering on one side and
// loses the one leaving on the other, so the cost does not grow with the radius. Radius 6 averages
// 13 cells.
void CSampleWorld::BlurCells(std::vector<float>& values, int radius)
{
    // Three box passes each way come close to a Gaussian; rows wrap
    // east-west like the world.
    std::vector<float> line;
    for (int pass = 0; pass < 3; ++pass) {
        line.resize(kCellsX);
        for (int cy = 0; cy < kCellsY; ++cy) {
            float* row = values.data() + static_cast<std::size_t>(cy) * kCellsX;
            double sum = 0;
            for (int k = -radius; k <= radius; ++k)
                sum += row[(k + kCellsX) % kCellsX];
            for (int cx = 0; cx < kCellsX; ++cx) {
                // Results go to a separate line first, because the window still needs the
                // unblurred values on both sides of the current cell.
                line[static_cast<std::size_t>(cx)] = static_cast<float>(sum / (2 * radius + 1));
                sum += row[(cx + radius + 1) % kCellsX] - row[(cx - radius + kCellsX) % kCellsX];
            }
            std::copy(line.begin(), line.end(), row);
        }
        line.resize(kCellsY);
        for (int cx = 0; cx < kCellsX; ++cx) {
            // Rows beyond the top or bottom repeat the edge row, so the two poles do not blend
            // into each other.
            auto at = [&](int cy) {
                return values[static_cast<std::size_t>(std::clamp(cy, 0, kCellsY - 1)) * kCellsX +
                              static_cast<std::size_t>(cx)];
            };
            double sum = 0;
            for (int k = -radius; k <= radius; ++k)
                sum += at(k);
            for (int cy = 0; cy < kCellsY; ++cy) {
                line[static_cast<std::size_t>(cy)] = static_cast<float>(sum / (2 * radius + 1));
                sum += at(cy + radius + 1) - at(cy - radius);
            }
            for (int cy = 0; cy < kCellsY; ++cy)
                values[static_cast<std::size_t>(cy) * kCellsX + static_cast<std::size_t>(cx)] =
                    line[static_cast<std::size_t>(cy)];
        }
    }
}

bool CSampleWorld::IsWaterCell(std::size_t cell) const
{
    const int terrain = provinces[cells[cell]].terrain;
    return terrain == kTerrainSea || terrain == kTerrainLake;
}

// Gives the brightness of one map pixel, 0 to 63. Sea and lakes have one flat value, while land is
// interpolated between the four nearest cell centres so the cells do not show as squares. x and y
// must lie inside the world.
std::uint8_t CSampleWorld::LightAt(int x, int y, int zoom) const
{
    const std::uint32_t id = ProvinceAt(x, y);
    const bool water = IsWaterCell(static_cast<std::size_t>(y / kCell) * kCellsX + static_cast<std::size_t>(x / kCell));
    double light = kSeaLight;
    if (!water) {
        // Between the cell centres; rows clamp at the poles, columns wrap.
        const double gx = (x - kCell / 2) / static_cast<double>(kCell);
        const double gy = std::clamp((y - kCell / 2) / static_cast<double>(kCell), 0.0, kCellsY - 1.0);
        // Left of the first cell centre gx is negative, and floor gives column -1, which wraps to
        // the last one. A plain cast would give 0 and a negative weight.
        const int x0 = static_cast<int>(std::floor(gx));
        // Stops one row early so that y0 + 1 still exists. On the last row fy becomes 1, and the
        // blend takes that row alone.
        const int y0 = std::min(static_cast<int>(gy), kCellsY - 2);
        const double fx = gx - x0;
        const double fy = gy - y0;
        auto at = [&](int cx, int cy) {
            cx = (cx + kCellsX) % kCellsX;
            return static_cast<double>(
                reliefLight[static_cast<std::size_t>(cy) * kCellsX + static_cast<std::size_t>(cx)]);
        };
        light = (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
                (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
    }
    // The province outline: the last pixel of the level before another
    // province east or south, the side that carries the owner border.
    const int step = 1 << zoom;
    const bool east = ProvinceAt((x + step) % WORLD_WIDTH, y) != id;
    const bool south = y + step < WORLD_HEIGHT && ProvinceAt(x, y + step) != id;
    if (east || south)
        light += water ? kSeaOutline : kLandOutline;
    // The cap matters on shaded slopes: 52 plus the land outline of 26 would be 78.
    return static_cast<std::uint8_t>(std::clamp(std::lround(light), 0L, 63L));
}

// Fills in what a province holds beyond its shape. Seas, lakes and impassable land each leave the
// loop early with fewer fields set. Ports read the sorted neighbour list and the box, so both must
// be complete before this runs.
void CSampleWorld::FillAttributes()
{
    std::set<std::string> usedNames;
    usedNames.insert("-");
    Province& none = provinces[0];
    none.name = "-";
    none.terrain = kTerrainImpassable;

    // Each pair marks the first and last row of a block in the area or region table. PickByBucket
    // may return any row between them, so the choice depends on the order of that table.
    const int americaFirst = FindArea("Alaska");
    const int americaLast = FindArea("Falklands");
    const int europeFirst = FindArea("Ireland");
    const int europeLast = FindArea("Iberia");
    const int asiaFirst = FindArea("Caucasus");
    const int asiaLast = FindArea("Amboina");
    const int oceaniaFirst = FindArea("Ternate");
    const int oceaniaLast = FindArea("Tasmania");
    const int africaFirst = FindArea("Maghreb");
    const int africaLast = FindArea("Seychelles");
    const int seaRegionFirst = FindRegion("AlaskaSea");
    const int seaRegionLast = FindRegion("NWPacificSea");

    for (int id = 1; id <= kLastMapProvince; ++id) {
        Province& p = provinces[static_cast<std::size_t>(id)];
        const std::uint32_t h = Hash(static_cast<std::uint32_t>(id), 3);
        const int x = p.centre.x;
        const int y = p.centre.y;
        // Worked out for seas as well, but a sea keeps its continent field as it was.
        const int continent = ContinentAt(x, y);
        const std::string continentName = ContinentName(continent);
        p.army = p.centre;
        if (p.terrain == kTerrainSea) {
            p.name = UniqueName(usedNames, static_cast<std::uint32_t>(id), "Mare ");
            p.area = AreaName(kSeaArea);
            p.region = RegionName(PickByBucket(seaRegionFirst, seaRegionLast, x, y, 1500));
            p.fleet = p.centre;
            continue;
        }
        if (p.terrain == kTerrainLake) {
            p.name = UniqueName(usedNames, static_cast<std::uint32_t>(id), "Lake ");
            p.area = "Lake";
            p.region = "Lake";
            p.continent = continentName;
            p.fleet = p.centre;
            continue;
        }
        p.name = UniqueName(usedNames, static_cast<std::uint32_t>(id), "");
        p.continent = continentName;
        int first = asiaFirst;
        int last = asiaLast;
        int regionFirst = FindRegion("Middle East");
        int regionLast = FindRegion("Japan");
        if (continentName == "America") {
            first = americaFirst, last = americaLast;
            regionFirst = FindRegion("North America"), regionLast = FindRegion("South America");
        } else if (continentName == "Europe") {
            first = europeFirst, last = europeLast;
            regionFirst = FindRegion("British Isles"), regionLast = FindRegion("Southern Europe");
        } else if (continentName == "Africa") {
            first = africaFirst, last = africaLast;
            regionFirst = FindRegion("North Africa"), regionLast = FindRegion("West Africa");
        } else if (continentName == "Oceania") {
            first = oceaniaFirst, last = oceaniaLast;
            regionFirst = FindRegion("Australia"), regionLast = FindRegion("Pacific");
        }
        p.area = AreaName(PickByBucket(first, last, x, y, 600));
        p.region = RegionName(PickByBucket(regionFirst, regionLast, x, y, 1400));
        if (p.terrain == kTerrainImpassable)
            continue;

        // Religion and culture follow the continent.
        if (continentName == "Europe") {
            static constexpr int kEuropean[] = {3, 3, 3, 0, 1, 4};
            // The position is hashed in blocks of 900 pixels, so provinces whose centres share a
            // block share a religion. The value 3 fills three of the six entries and so gets about
            // half of the blocks.
            p.religion = kEuropean[Hash(static_cast<std::uint32_t>(x / 900), static_cast<std::uint32_t>(y / 900)) % 6];
        } else if (continentName == "Asia") {
            static constexpr int kAsian[] = {5, 6, 8, 9, 10};
            p.religion = kAsian[Hash(static_cast<std::uint32_t>(x / 1200), static_cast<std::uint32_t>(y / 1200)) % 5];
        } else if (continentName == "Africa" && y < 3900) {
            p.religion = 5;
        }
        // Adding 1 to a remainder below the count less one leaves entry 0 of the table unused; the
        // goods line does the same.
        p.culture = 1 + static_cast<int>(Hash(static_cast<std::uint32_t>(x / 700), static_cast<std::uint32_t>(y / 700)) %
                                         (kCultureCount - 1));
        p.goods = 1 + static_cast<int>(h % (kGoodsCount - 1));
        // One hash serves several fields through different bits or divisors. With h = 1000,
        // manpower is 1 + 4 = 5, income is 1 + 3 = 4 and natives outside Europe are 2 * 100 = 200.
        p.manpower = 1 + static_cast<int>(h % 6);
        p.income = 1 + static_cast<int>((h >> 8) % 9);
        p.natives = continentName == "Europe" ? 0 : static_cast<int>((h >> 4) % 30) * 100;

        // Ports: the first sea neighbour, with the fleet on the shared coast
        // at the point of the coast nearest the centre.
        for (const NeighbourEntry& entry : p.neighbours) {
            if (provinces[entry.neighbour].terrain == kTerrainSea) {
                p.coastal = true;
                p.portSeaZone = static_cast<int>(entry.neighbour);
                break;
            }
        }
        if (p.coastal) {
            long best = -1;
            // Checks each cell of the province for a side touching the port's sea zone. Classify
            // found that neighbour by the same four-sided contact, so at least one cell qualifies
            // and the fleet position is set. On equal distance the first cell in row order stays.
            for (int cy = p.box.y1 / kCell; cy <= p.box.y2 / kCell; ++cy) {
                for (int cx = p.box.x1 / kCell; cx <= p.box.x2 / kCell; ++cx) {
                    if (cells[static_cast<std::size_t>(cy) * kCellsX + static_cast<std::size_t>(cx)] != id)
                        continue;
                    bool shore = false;
                    const int around[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                    for (const auto& d : around) {
                        const int nx = (cx + d[0] + kCellsX) % kCellsX;
                        const int ny = cy + d[1];
                        if (ny >= 0 && ny < kCellsY &&
                            cells[static_cast<std::size_t>(ny) * kCellsX + static_cast<std::size_t>(nx)] ==
                                p.portSeaZone)
                            shore = true;
                    }
                    const long dx = cx * kCell + kCell / 2 - x;
                    const long dy = cy * kCell + kCell / 2 - y;
                    if (shore && (best < 0 || dx * dx + dy * dy < best)) {
                        best = dx * dx + dy * dy;
                        p.fleet = Point{cx * kCell + kCell / 2, cy * kCell + kCell / 2};
                    }
                }
            }
            p.port = p.fleet;
        }
        // A landscape picture on some provinces, where it stays inside.
        if (h % 3 == 0) {
            // The picture sits 24 pixels east and 16 south of the centre, which in a small
            // province may fall outside it or off the map. InsideProvince rejects both cases, and
            // the province then goes without one.
            const Point at{x + 24, y + 16};
            if (InsideProvince(at, id))
                p.decorations.push_back(Decoration{at, 1 + static_cast<int>((h >> 3) % 2)});
        }
    }
}
