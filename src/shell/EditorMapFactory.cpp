#include "shell/EditorMapFactory.h"

#include "shell/WorldMap.h"

std::unique_ptr<IEditorMap> CreateEditorMap()
{
    if (!CWorldMap::LoadTables())
        return nullptr;
    return std::make_unique<CWorldMap>();
}
