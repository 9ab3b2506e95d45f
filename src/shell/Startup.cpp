#include "shell/Startup.h"

#include "base/HeapReuse.h"
#include "data/CountryDatabase.h"
#include "data/EditorText.h"
#include "data/TaxStabilityFile.h"
#include "data/TerrainTypes.h"
#include "data/TextDatabase.h"
#include "map/ProvinceRecordsForMap.h"
#include "world/ProvinceTable.h"
#include "document/GlobalData.h"
#include "script/KeywordTable.h"

void LoadStartupData()
{
    KeepFreedHeapForReuse();
    TextDatabase().Load(0);
    LoadEditorTexts();
    LoadTerrainTypes();
    RegisterKeywords();
    // The map creates the province records once it is loaded; until then
    // they are created here.
    CreateProvinceRecords();
    SetMapProvinces(&ProvinceRecordsForMap());
    GlobalData().Init();
    LoadCountryDatabase();
    OpenTaxStabilityFile();
}

void ReleaseStartupData()
{
    CloseTaxStabilityFile();
    SetMapProvinces(nullptr);
    GlobalData().Release();
    // A load only writes the rows its file names, so rows of another data
    // folder loaded earlier in this process would otherwise carry over.
    ResetCountryDatabase();
}
