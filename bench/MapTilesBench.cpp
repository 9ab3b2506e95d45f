#include "SyntheticWorld.h"

#include "map/MapDisplayFlags.h"
#include "map/MapGeometry.h"
#include "map/MapProvinceTable.h"
#include "map/MapTiles.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

// The synthetic world's zoom-0 level, encoded once and installed in the map.
struct CInstalledWorld {
    CInstalledWorld()
    {
        const auto start = std::chrono::steady_clock::now();
        LightmapLevel level;
        if (CResult built = world.BuildLevel(0, level); !built) {
            std::fprintf(stderr, "the synthetic level cannot be built: %s\n", built.Message().c_str());
            std::exit(1);
        }
        dataSize = level.dataSize;
        MapTiles().SetLevel(0, std::move(level));
        world.FillNeighbours(MapProvinceTable());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::fprintf(stderr, "synthetic zoom-0 level: %u bytes of tile data, built in %.1f s\n", dataSize, seconds);
    }

    CSyntheticWorld world;
    std::uint32_t dataSize = 0;
};

const CInstalledWorld& World()
{
    static const CInstalledWorld world;
    return world;
}

// Random world pixels inside the rows picking accepts.
std::vector<std::pair<int, int>> RandomPoints(std::size_t count)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> x(0, WORLD_WIDTH - 1);
    std::uniform_int_distribution<int> y(1, WORLD_HEIGHT - 1);
    std::vector<std::pair<int, int>> points(count);
    for (auto& point : points)
        point = {x(random), y(random)};
    return points;
}

// Decodes every tile of zoom level 0, as a full redraw at that level would;
// arg 1 turns owner borders on, so derived entries compare owners.
void BM_DecodeLevel0(benchmark::State& state)
{
    World();
    SetMapDisplayFlags(state.range(0) != 0 ? kDisplayOwnerBorders : 0);
    CMapTiles& tiles = MapTiles();
    for (auto _ : state) {
        for (int row = 0; row < TileRows(0); ++row) {
            for (int column = 0; column < TileColumns(0); ++column)
                tiles.DecodeTile(column * kTileSize, row * kTileSize, 0);
        }
        benchmark::DoNotOptimize(tiles.ListEntry(0));
    }
    state.SetItemsProcessed(state.iterations() * TileCount(0));
    state.counters["tile_data_MiB"] = World().dataSize / (1024.0 * 1024.0);
    SetMapDisplayFlags(0);
}
BENCHMARK(BM_DecodeLevel0)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every tile decoded and expanded into the index buffer.
void BM_DecodeAndFillLevel0(benchmark::State& state)
{
    World();
    CMapTiles& tiles = MapTiles();
    for (auto _ : state) {
        for (int row = 0; row < TileRows(0); ++row) {
            for (int column = 0; column < TileColumns(0); ++column) {
                tiles.DecodeTile(column * kTileSize, row * kTileSize, 0);
                tiles.FillIndexBuffer(0, 0, kTileDepth);
            }
        }
        benchmark::DoNotOptimize(tiles.IndexBuffer()[0]);
    }
    state.SetItemsProcessed(state.iterations() * TileCount(0));
}
BENCHMARK(BM_DecodeAndFillLevel0)->Unit(benchmark::kMillisecond);

// Picking random points, each in a tile not in the cache. The counter
// "mismatches" counts answers that differ from the world's own province
// (it must be 0).
void BM_ProvinceAtUncached(benchmark::State& state)
{
    const CInstalledWorld& installed = World();
    CMapTiles& tiles = MapTiles();
    const std::vector<std::pair<int, int>> points = RandomPoints(4096);
    std::size_t i = 0;
    long long mismatches = 0;
    for (auto _ : state) {
        const auto [x, y] = points[i++ & 4095];
        tiles.InvalidateDecodeCache();
        const std::uint32_t province = tiles.ProvinceAt(x, y, 0);
        benchmark::DoNotOptimize(province);
        if (province != installed.world.ProvinceAt(x, y))
            ++mismatches;
    }
    state.counters["mismatches"] = static_cast<double>(mismatches);
}
BENCHMARK(BM_ProvinceAtUncached);

// Picking random points within one tile: every call after the first is a
// cache hit.
void BM_ProvinceAtCached(benchmark::State& state)
{
    World();
    CMapTiles& tiles = MapTiles();
    std::vector<std::pair<int, int>> points = RandomPoints(4096);
    for (auto& [x, y] : points) {
        x = 4992 + x % kTileSize;
        y = 3008 + y % kTileSize;
    }
    std::size_t i = 0;
    const long long decodesBefore = tiles.DecodeCount();
    for (auto _ : state) {
        const auto [x, y] = points[i++ & 4095];
        benchmark::DoNotOptimize(tiles.ProvinceAt(x, y, 0));
    }
    state.counters["decodes"] = static_cast<double>(tiles.DecodeCount() - decodesBefore);
}
BENCHMARK(BM_ProvinceAtCached);

} // namespace
