#include "SyntheticWorld.h"

#include "graphics/Display.h"
#include "graphics/HeadlessPresentTarget.h"
#include "map/Map.h"
#include "map/MapDisplayFlags.h"
#include "map/MapModes.h"
#include "map/MapProvinceTable.h"
#include "map/MapTiles.h"
#include "map/MapView.h"
#include "map/ShadeGrid.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

// Drawing must not allocate: every allocation of the program is counted, and
// each benchmark reports how many happened per pass.
namespace {
std::atomic<long long> allocations{0};
} // namespace

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

// The replaced operator new takes its blocks from malloc, which the compiler
// cannot see where it inlines a delete.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}
#pragma GCC diagnostic pop

namespace {

// The synthetic world's levels on a headless display, with a shade grid that
// lightens every other band of tiles, so that both tile variants (flat and
// shaded) are drawn.
struct CRenderWorld {
    CRenderWorld() : target(CHeadlessPresentTarget::Format565()), display(&target)
    {
        CDisplay::SetDisplayMode(608, 544, 16, true);
        CSyntheticWorld world;
        for (int zoom = 0; zoom < kZoomLevelCount; ++zoom) {
            LightmapLevel level;
            if (CResult built = world.BuildLevel(zoom, level); !built) {
                std::fprintf(stderr, "the synthetic level %d cannot be built: %s\n", zoom, built.Message().c_str());
                std::exit(1);
            }
            MapTiles().SetLevel(zoom, std::move(level));
        }
        world.FillNeighbours(MapProvinceTable());
        for (int row = 0; row < CShadeGrid::kRows; ++row)
            for (int column = 0; column < CShadeGrid::kColumns; ++column)
                ShadeGrid().SetCell(row, column, static_cast<std::uint8_t>((column / 8) % 2 == 0 ? 0 : (row * 7 + column) % 120));
        // Land of every terrain; each country holds a block of four grid cells
        // in a row, so that the whole-world modes find bordering values.
        for (int p = 1; p <= kLastMapProvince; ++p) {
            CMapProvinceTable& provinces = MapProvinceTable();
            provinces.SetTerrain(p, p % 5);
            provinces.SetOwner(p, 1 + (p / 4) % 150);
            provinces.SetReligion(p, (p / 16) % 11);
            provinces.SetCulture(p, 1 + (p / 8) % 108);
            provinces.SetTradeCentreSeat(p, 1 + p / 30 * 30);
        }
        BuildColourTable();
        SetMapMode(0, kMapModeTerrain);
        CMapView::SetViewCentre(11000, 2300);
        map = std::make_unique<CMap>();
    }

    void Pass()
    {
        for (int layer : {0, 2, 4, 3})
            map->Draw(layer);
    }

    CHeadlessPresentTarget target;
    CDisplay display;
    std::unique_ptr<CMap> map;
};

CRenderWorld& World()
{
    static CRenderWorld world;
    return world;
}

// Sizes the display by the benchmark's arguments (zoom, width, height), puts
// the view at the zoom and draws it once.
CRenderWorld& WorldAtZoom(const benchmark::State& state)
{
    CRenderWorld& world = World();
    const int width = static_cast<int>(state.range(1));
    const int height = static_cast<int>(state.range(2));
    if (CDisplay::GetScreenWidth() != width || CDisplay::GetScreenHeight() != height) {
        CDisplay::SetDisplayMode(width, height, 16, true);
        world.map->FollowDisplay();
    }
    CMapView::SetZoom(static_cast<int>(state.range(0)));
    CMapView::SetViewCentre(11000, 2300);
    MarkMapDirty();
    world.Pass();
    return world;
}

// Tiles drawn and allocations made per pass while the state ran.
class CPassCounters {
public:
    explicit CPassCounters(const CRenderWorld& counted)
        : world(counted), tilesBefore(counted.map->TilesDrawn()), decodesBefore(MapTiles().DecodeCount()),
          allocationsBefore(allocations.load())
    {
    }
    void Report(benchmark::State& state) const
    {
        const double passes = static_cast<double>(state.iterations());
        const long long tiles = world.map->TilesDrawn() - tilesBefore;
        state.SetItemsProcessed(tiles);
        state.counters["tiles/pass"] = static_cast<double>(tiles) / passes;
        // Above 1 where the edges of the tiles around one are decoded again.
        state.counters["decodes/tile"] =
            static_cast<double>(MapTiles().DecodeCount() - decodesBefore) / static_cast<double>(std::max(tiles, 1LL));
        state.counters["allocs/pass"] = static_cast<double>(allocations.load() - allocationsBefore) / passes;
        // The time per pixel of the view, to compare the sizes by.
        const double pixels = static_cast<double>(CMapView::ViewWidth()) * CMapView::ViewHeight();
        state.counters["s/px"] =
            benchmark::Counter(pixels * passes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }

private:
    const CRenderWorld& world;
    long long tilesBefore;
    long long decodesBefore;
    long long allocationsBefore;
};

void BM_MapFullPass(benchmark::State& state)
{
    CRenderWorld& world = WorldAtZoom(state);
    const CPassCounters counters(world);
    for (auto _ : state) {
        MarkMapDirty();
        world.Pass();
    }
    counters.Report(state);
}
// The editor's first map area and a large window's, at each zoom.
void MapSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"zoom", "w", "h"});
    for (int zoom = 0; zoom < kZoomLevelCount; ++zoom)
        for (const auto& [width, height] : {std::pair{608, 544}, std::pair{1904, 1024}})
            benchmark->Args({zoom, width, height});
}

BENCHMARK(BM_MapFullPass)->Apply(MapSizes)->Unit(benchmark::kMillisecond);

// The yardstick for the large view's cost per pixel: 608 x 544 views that
// step over the ground a 1904 x 1024 view shows, so that both draw the same
// tiles (their cost varies across the world).
void BM_MapFullPassOverTheLargeView(benchmark::State& state)
{
    CRenderWorld& world = WorldAtZoom(state);
    const int zoom = CMapView::Zoom();
    CMapView::SetViewRect(0, 0, 1904, 1024);
    const CPoint large = CMapView::ViewOrigin();
    CMapView::SetViewRectFromDisplay(608, 544);
    std::vector<CPoint> centres;
    for (const int top : {0, 1024 - 544})
        for (const int left : {0, 608, 1216, 1904 - 608})
            centres.push_back({large.x + ((left + 304) << zoom), large.y + ((top + 272) << zoom)});
    const CPassCounters counters(world);
    std::size_t next = 0;
    for (auto _ : state) {
        CMapView::SetViewCentre(centres[next].x, centres[next].y);
        next = (next + 1) % centres.size();
        MarkMapDirty();
        world.Pass();
    }
    counters.Report(state);
}
BENCHMARK(BM_MapFullPassOverTheLargeView)
    ->ArgNames({"zoom", "w", "h"})
    ->Args({0, 608, 544})
    ->Args({1, 608, 544})
    ->Args({2, 608, 544})
    ->Unit(benchmark::kMillisecond);

// A full pass of the large view at zoom 0 in a mode (seen from country 0, or
// with country 1's provinces standing out), beside the terrain mode in the
// same run: the whole-world modes colour through the same table lookups.
void BM_MapFullPassInMode(benchmark::State& state)
{
    CRenderWorld& world = WorldAtZoom(state);
    SetMapMode(static_cast<int>(state.range(4)), static_cast<int>(state.range(3)));
    world.Pass();
    const CPassCounters counters(world);
    for (auto _ : state) {
        MarkMapDirty();
        world.Pass();
    }
    counters.Report(state);
    SetMapMode(0, kMapModeTerrain);
}
BENCHMARK(BM_MapFullPassInMode)
    ->ArgNames({"zoom", "w", "h", "mode", "country"})
    ->Args({0, 1904, 1024, kMapModeTerrain, 0})
    ->Args({0, 1904, 1024, kMapModePolitical, 0})
    ->Args({0, 1904, 1024, kMapModePolitical, 1})
    ->Args({0, 1904, 1024, kMapModeReligion, 0})
    ->Args({0, 1904, 1024, kMapModeCulture, 0})
    ->Args({0, 1904, 1024, kMapModeTrade, 0})
    ->Unit(benchmark::kMillisecond);

// One tile east per pass, as holding the arrow key scrolls.
void BM_MapScrollOneColumn(benchmark::State& state)
{
    CRenderWorld& world = WorldAtZoom(state);
    const CPassCounters counters(world);
    for (auto _ : state) {
        CMapView::ScrollView(1, 0);
        world.Pass();
    }
    counters.Report(state);
}
BENCHMARK(BM_MapScrollOneColumn)->Apply(MapSizes)->Unit(benchmark::kMicrosecond);

// Nothing moved and nothing changed: no tile is drawn, but layer 2 still
// copies the view into the screen image.
void BM_MapUnchangedPass(benchmark::State& state)
{
    CRenderWorld& world = WorldAtZoom(state);
    const CPassCounters counters(world);
    for (auto _ : state)
        world.Pass();
    counters.Report(state);
}
BENCHMARK(BM_MapUnchangedPass)->Apply(MapSizes)->Unit(benchmark::kMicrosecond);

} // namespace
