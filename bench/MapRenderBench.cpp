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

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The synthetic world's zoom-0 level on a headless 608 x 544 display, with a
// shade grid that lightens every other band of tiles, so that both tile
// variants (flat and shaded) are drawn.
struct CRenderWorld {
    CRenderWorld() : target(CHeadlessPresentTarget::Format565()), display(&target)
    {
        CDisplay::SetDisplayMode(608, 544, 16, true);
        CSyntheticWorld world;
        LightmapLevel level;
        std::string error;
        if (!world.BuildLevel(0, level, error)) {
            std::fprintf(stderr, "the synthetic level cannot be built: %s\n", error.c_str());
            std::exit(1);
        }
        MapTiles().SetLevel(0, std::move(level));
        world.FillNeighbours(MapProvinceTable());
        for (int row = 0; row < CShadeGrid::kRows; ++row)
            for (int column = 0; column < CShadeGrid::kColumns; ++column)
                ShadeGrid().SetCell(row, column, static_cast<std::uint8_t>((column / 8) % 2 == 0 ? 0 : (row * 7 + column) % 120));
        for (int p = 1; p <= kLastMapProvince; ++p)
            MapProvinceTable().SetTerrain(p, p % 5);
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

void BM_MapFullPass(benchmark::State& state)
{
    CRenderWorld& world = World();
    const long long before = world.map->TilesDrawn();
    for (auto _ : state) {
        MarkMapDirty();
        world.Pass();
    }
    const long long tiles = world.map->TilesDrawn() - before;
    state.SetItemsProcessed(tiles);
    state.counters["tiles/pass"] = static_cast<double>(tiles) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MapFullPass)->Unit(benchmark::kMillisecond);

void BM_MapScrollOneColumn(benchmark::State& state)
{
    CRenderWorld& world = World();
    world.Pass();
    const long long before = world.map->TilesDrawn();
    for (auto _ : state) {
        CMapView::ScrollView(1, 0);
        world.Pass();
    }
    const long long tiles = world.map->TilesDrawn() - before;
    state.SetItemsProcessed(tiles);
    state.counters["tiles/pass"] = static_cast<double>(tiles) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MapScrollOneColumn)->Unit(benchmark::kMicrosecond);

} // namespace
