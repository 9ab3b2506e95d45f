#include "shell/Startup.h"

#include "data/CountryDatabase.h"
#include "data/EditorText.h"
#include "data/TaxStabilityFile.h"
#include "data/TextDatabase.h"
#include "script/GlobalData.h"
#include "script/KeywordTable.h"

void LoadStartupData()
{
    TextDatabase().Load(0);
    LoadEditorTexts();
    RegisterKeywords();
    GlobalData().Init();
    LoadCountryDatabase();
    OpenTaxStabilityFile();
}

void ReleaseStartupData()
{
    CloseTaxStabilityFile();
    GlobalData().Release();
}
