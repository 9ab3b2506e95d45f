/*
 * Chooses the record set at each call, so references obtained earlier still name the previous set.
 */
#include "map/MapProvinces.h"

#include "map/MapProvinceTable.h"

namespace {

CMapProvinces* installed = nullptr;

} // namespace

CMapProvinces& MapProvinces()
{
    return installed != nullptr ? *installed : MapProvinceTable();
}

void SetMapProvinces(CMapProvinces* provinces)
{
    installed = provinces;
}
