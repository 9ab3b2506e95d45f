/*
 * Loads the terrain names into a fixed table, which TerrainName reads by code; the order of the
 * lines gives the code.
 */
#include "data/TerrainTypes.h"

#include "data/CsvFile.h"
#include "base/DataPath.h"

namespace {

char names[kTerrainTypeCount][kTerrainNameSize];

} // namespace

void LoadTerrainTypes()
{
    for (auto& name : names)
        name[0] = '\0';
    CCsvFile file(ResolveDataPath(kTerrainTypesFileName).c_str());
    if (!file.IsOpen())
        return;
    file.SkipLines(1);
    for (auto& name : names) {
        int unused = 0;
        // A failed field ends the load, and the codes after it keep empty names.
        if (!file.SkipFields(1) || !file.ReadField(name) || !file.ReadInt(unused))
            break;
    }
}

const char* TerrainName(int code)
{
    return code >= 0 && code < kTerrainTypeCount ? names[code] : "";
}
