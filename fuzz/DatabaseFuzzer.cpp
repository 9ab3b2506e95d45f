// Feeds bytes to the loaders of the semicolon-separated tables as the files
// they read: the game's and the editor's text tables, the terrain table and
// the province, country and religion databases. The first byte chooses the
// table; the rest is its file. Every loader must read any file without a
// crash or a read out of bounds, and what it answers must stay usable.

#include "FuzzSupport.h"

#include "base/DataPath.h"
#include "data/CountryDatabase.h"
#include "data/EditorText.h"
#include "data/ReligionDatabase.h"
#include "data/TerrainTypes.h"
#include "data/TextDatabase.h"
#include "map/ProvinceDatabase.h"
#include "platform/HeadlessPlatform.h"
#include "shell/Startup.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct CTable {
    const char* name; // as the loader asks for it
    void (*load)();
};

const CTable kTables[] = {
    {"config/text.csv", [] { TextDatabase().Load(0); }},
    {"config/editor.csv", [] { LoadEditorTexts(); }},
    {"map/terrain types.csv", [] { LoadTerrainTypes(); }},
    {"db/province.csv", [] { static_cast<void>(ProvinceDatabase::Load()); }},
    {"db/country.csv", [] { LoadCountryDatabase(); }},
    {"db/religion.csv", [] { LoadReligionDatabase(); }},
};

struct CFuzzData {
    fs::path directory;
    CHeadlessPlatform platform{nullptr};
};

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Written through a stream, which takes up a write that a signal of the
// fuzzer's timer interrupts (copying a file with the filesystem library
// throws then).
void WriteFile(const fs::path& path, const char* bytes, std::size_t size)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes, static_cast<std::streamsize>(size));
}

CFuzzData& Data()
{
    static CFuzzData* data = [] {
        auto* made = new CFuzzData;
        made->directory = fs::temp_directory_path() / ("database-fuzz-" + std::to_string(getpid()));
        fs::remove_all(made->directory);
        fs::copy(TARNOWYN_FUZZ_DATA_DIR, made->directory, fs::copy_options::recursive);
        made->platform.SetFallbackAnswer(BoxAnswer::Ignore);
        SetPlatform(&made->platform);
        SetDataDirectory(made->directory.string());
        LoadStartupData();
        return made;
    }();
    return *data;
}

// Reads every text the loaders produced, so a dangling one shows.
void TouchEverything()
{
    for (int id = 0; id < kProvinceRecordCount; ++id) {
        const CProvince* province = GetProvince(id);
        FUZZ_CHECK(province != nullptr);
        volatile std::size_t length = std::char_traits<char>::length(province->name);
        static_cast<void>(length);
    }
    volatile std::size_t length = std::char_traits<char>::length(Translate("T_PROVINCES"));
    length = std::char_traits<char>::length(EditorText("T_PROVINCES"));
    static_cast<void>(length);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    CFuzzData& fuzz = Data();
    const CTable& table = kTables[data[0] % std::size(kTables)];
    const fs::path path = fuzz.directory / table.name;
    const std::string good = ReadFile(path);
    WriteFile(path, reinterpret_cast<const char*>(data + 1), size - 1);
    table.load();
    TouchEverything();
    // The next input starts from the good file again.
    WriteFile(path, good.data(), good.size());
    table.load();
    fuzz.platform.ClearShown();
    return 0;
}
