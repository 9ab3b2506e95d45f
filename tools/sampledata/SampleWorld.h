#pragma once

#include "base/Result.h"
#include "map/BoundingBox.h"
#include "map/MapGeometry.h"
#include "map/NeighbourEntry.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The generated world behind the sample data: 1614 provinces as Voronoi
// cells of jittered seeds on a coarse grid, land and sea by smooth noise,
// a few lakes, the fixed strait pairs placed across narrow water, and every
// per-province value the province database carries. Everything follows
// from a fixed seed, so two worlds built alike are identical.
class CSampleWorld {
public:
    // The world is drawn in squares of kCell x kCell zoom-0 pixels.
    static constexpr int kCell = 8;
    static constexpr int kCellsX = WORLD_WIDTH / kCell;
    static constexpr int kCellsY = WORLD_HEIGHT / kCell;

    struct Point {
        int x = 0;
        int y = 0;
    };
    struct Decoration {
        Point at;
        int picture = 0;
    };
    struct Province {
        std::string name;
        int terrain = 8;
        bool coastal = false;
        Point centre;
        Point army;
        Point fleet;
        Point port;
        int portSeaZone = 0;
        std::vector<Decoration> decorations;
        int religion = 7; // Religion value
        int culture = 0;
        int goods = 0;
        int manpower = 0;
        int income = 0;
        int natives = 0;
        std::string area = "-";
        std::string region = "-";
        std::string continent = "-";
        BoundingBox box;
        // Neighbours as map\adjacent.tbl stores them: by id, lakes last.
        std::vector<NeighbourEntry> neighbours;
    };

    // Builds the world. Fails when a rule of the map tables could not be met
    // (too many neighbours, no place for a strait...).
    CResult Build();

    // The province of zoom-0 world pixel (x, y); x and y in range.
    std::uint32_t ProvinceAt(int x, int y) const
    {
        return cells[static_cast<std::size_t>((y / kCell) * kCellsX + x / kCell)];
    }
    // The relief light 0..63 of world pixel (x, y) as zoom level `zoom`
    // samples it: hill-shaded land, flat water, and a darker outline on
    // the level's last pixel before another province to the east or south.
    std::uint8_t LightAt(int x, int y, int zoom) const;

    const Province& Get(int id) const { return provinces[static_cast<std::size_t>(id)]; }
    // A province's neighbour array once the straits have been inserted (the
    // order the tile decoder's derived entries index).
    std::vector<std::uint32_t> FinalNeighbours(int id) const;

    // The strait pairs in the order the province loader inserts them.
    static const std::array<std::array<int, 2>, 9>& StraitPairs();
    static constexpr int kDefaultCapital = 399;

private:
    bool PlaceSeeds();
    void FillCells();
    CResult Classify();
    CResult AssignIds();
    void MeasureProvinces();
    void BuildRelief();
    static void BlurCells(std::vector<float>& values, int radius);
    bool IsWaterCell(std::size_t cell) const;
    CResult FindNeighbours();
    void FillAttributes();
    bool InsideProvince(Point p, int id) const;

    // Seeds by seed index; ids are assigned later.
    std::vector<Point> seeds;
    std::vector<int> seedTerrain;
    std::vector<std::vector<int>> seedNeighbours;
    std::vector<int> idOfSeed;
    std::vector<std::uint16_t> seedCells; // seed index per cell
    std::vector<std::uint16_t> cells;     // province id per cell
    std::vector<float> reliefLight;       // per cell centre, before outlines
    std::vector<Province> provinces = std::vector<Province>(kMapProvinceCount);
};
