#include "shell/EditorMapFactory.h"

#include "map/MapModes.h"
#include "map/ProvinceDatabase.h"
#include "shell/WorldMap.h"

std::unique_ptr<IEditorMap> CreateEditorMap()
{
    // The province records take their defaults once the tables are read; the
    // editor cannot work without either.
    if (!CWorldMap::LoadTables() || !ProvinceDatabase::Load())
        return nullptr;
    auto map = std::make_unique<CWorldMap>();
    // Colours again, now that every province knows its terrain.
    map->SetMapMode(0, kMapModeTerrain);
    return map;
}
