/*
 * Generates a set of data files from a built sample world: text and database tables, map tables,
 * tile levels, pictures and scenarios. Write sends them to a staged folder, with root pointing
 * there meanwhile, and commits only when WriteFiles has succeeded. WriteFiles builds the world
 * first, since later steps read it, and leaves the scenarios to the end, since they need the
 * tables on disk. Values that look random come from Mix, which depends on its arguments alone, so
 * names and table numbers repeat from run to run.
 */
#include "sampledata/SampleDataWriter.h"

#include "base/DataPath.h"
#include "sampledata/SampleScenario.h"
#include "sampledata/StagedFolder.h"
#include "shell/Startup.h"

#include "data/ColourCodes.h"
#include "data/CountryTags.h"
#include "data/CultureTable.h"
#include "data/GoodsTable.h"
#include "data/Religion.h"
#include "data/TechGroup.h"
#include "map/ShadeRecord.h"
#include "mapencoder/ByteWriter.h"
#include "mapencoder/LightmapBuilder.h"
#include "mapencoder/MapTableEncoder.h"
#include "mapencoder/TileEncoder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <utility>

namespace {

namespace fs = std::filesystem;

constexpr const char* kEol = "\r\n";

// Scrambles two numbers into 32 bits by multiplying and folding high bits down, with no state
// kept. Unsigned arithmetic wraps, so overflow is well defined. The order of the arguments
// matters: Mix(1, 2) and Mix(2, 1) start from different sums.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b)
{
    std::uint32_t h = a * 0x9E3779B1u + b * 0x85EBCA77u + 0x165667B1u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 13;
    return h;
}

// Upper-cases the first letter of each space-separated word and lower-cases the rest, so "HOLY
// ROMAN" becomes "Holy Roman"; a letter after a hyphen goes lower. The casts to unsigned char are
// needed because the C character functions are undefined for most negative values.
std::string Capitalised(std::string word)
{
    for (std::size_t i = 0; i < word.size(); ++i)
        word[i] = static_cast<char>(i == 0 || word[i - 1] == ' ' ? std::toupper(static_cast<unsigned char>(word[i]))
                                                                 : std::tolower(static_cast<unsigned char>(word[i])));
    return word;
}

// Country names of our own, unique without regard to case.
std::vector<std::string> CountryNames()
{
    static const char* const syllables[] = {"al", "bar", "cen", "dor", "el", "fal", "gor", "hes", "ir",  "jan",
                                            "kel", "lor", "mar", "nor", "os", "pel", "quin", "ros", "sal", "tor",
                                            "ul", "var", "wes", "yor", "zan", "ba", "de", "fi", "ga", "mi"};
    constexpr std::uint32_t count = sizeof syllables / sizeof syllables[0];
    std::vector<std::string> names(kCountryTagCount + 1);
    std::set<std::string> used;
    for (int id = 1; id <= kCountryTagCount; ++id) {
        // Ends only when an unused name turns up. A clash with a lower id raises attempt, which
        // changes the hash and so the syllables. Because lower ids choose first, a change to the
        // syllables can rename any country.
        for (std::uint32_t attempt = 0;; ++attempt) {
            std::string name;
            const std::uint32_t h = Mix(static_cast<std::uint32_t>(id), attempt);
            for (std::uint32_t i = 0; i < 2 + h % 2; ++i)
                name += syllables[Mix(h, i) % count];
            name += (h >> 9) % 2 ? "ia" : "and";
            name = Capitalised(name);
            if (used.insert(Capitalised(name)).second) {
                names[static_cast<std::size_t>(id)] = name;
                break;
            }
        }
    }
    return names;
}

void AppendLine(std::string& out, const std::string& line)
{
    out += line;
    out += kEol;
}

// An uncompressed 8-bit bottom-up BMP with the given colour table.
std::vector<std::uint8_t> EightBitBmp(int width, int height, const std::vector<std::uint8_t>& pixels,
                                      const std::vector<std::uint8_t>& rgbPalette)
{
    // BMP rows are padded to a multiple of four bytes: a width of 5 gives (5 + 3) / 4 * 4 = 8, and
    // a width of 16 stays 16.
    const int stride = (width + 3) / 4 * 4;
    const std::uint32_t dataOffset = 14 + 40 + 256 * 4;
    const std::uint32_t fileSize = dataOffset + static_cast<std::uint32_t>(stride * height);
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    AppendLe32(out, fileSize);
    AppendLe32(out, 0);
    AppendLe32(out, dataOffset);
    AppendLe32(out, 40);
    AppendLe32(out, static_cast<std::uint32_t>(width));
    AppendLe32(out, static_cast<std::uint32_t>(height));
    AppendLe16(out, 1);
    AppendLe16(out, 8);
    AppendLe32(out, 0);
    AppendLe32(out, static_cast<std::uint32_t>(stride * height));
    AppendLe32(out, 2835);
    AppendLe32(out, 2835);
    AppendLe32(out, 256);
    AppendLe32(out, 0);
    // Colour table entries are stored as blue, green, red and a zero byte, so each RGB triple is
    // reversed. The palette must hold at least 768 bytes.
    for (int i = 0; i < 256; ++i) {
        out.push_back(rgbPalette[static_cast<std::size_t>(i * 3 + 2)]);
        out.push_back(rgbPalette[static_cast<std::size_t>(i * 3 + 1)]);
        out.push_back(rgbPalette[static_cast<std::size_t>(i * 3)]);
        out.push_back(0);
    }
    // The bottom row goes out first, while pixels holds the top row first, with width bytes a row
    // and no padding. Columns from width up to stride are filled with 0.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < stride; ++x)
            out.push_back(x < width ? pixels[static_cast<std::size_t>(y * width + x)] : 0);
    }
    return out;
}

// Index 0 is transparent, 1 the shadow; then ramps of greens, browns,
// greys and blues for the pictures.
std::vector<std::uint8_t> MakePalette()
{
    std::vector<std::uint8_t> rgb(768, 0);
    auto set = [&](int i, int r, int g, int b) {
        rgb[static_cast<std::size_t>(i * 3)] = static_cast<std::uint8_t>(r);
        rgb[static_cast<std::size_t>(i * 3 + 1)] = static_cast<std::uint8_t>(g);
        rgb[static_cast<std::size_t>(i * 3 + 2)] = static_cast<std::uint8_t>(b);
    };
    set(0, 255, 0, 255);
    set(1, 0, 0, 0);
    // Each of these ramps has 64 steps: greens fill 2 to 65, browns 66 to 129 and greys 130 to
    // 193, which leaves 62 places for the blues. The brightest grey is 60 + 63 * 3 = 249, so no
    // channel wraps in the cast to a byte.
    for (int i = 0; i < 64; ++i) {
        set(2 + i, 20 + i * 2, 80 + i * 2, 20 + i);        // greens
        set(66 + i, 90 + i * 2, 60 + i * 2, 30 + i);       // browns
        set(130 + i, 60 + i * 3, 60 + i * 3, 60 + i * 3); // greys
    }
    for (int i = 0; i < 62; ++i)
        set(194 + i, 20 + i, 60 + i * 2, 120 + i * 2); // blues up to the last index
    return rgb;
}

// A small picture: a filled shape in the ramp starting at `ramp`, on a
// transparent background, with a shadow below it.
std::vector<std::uint8_t> Shape(int size, int ramp, int kind)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size * size), 0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int cx = x - size / 2;
            const int cy = y - size / 2;
            bool inside = false;
            // The remainder lets a caller count past the last kind: kind 3 is a peak again.
            switch (kind % 3) {
            case 0: // a peak
                inside = y > 2 && std::abs(cx) * 2 < y;
                break;
            case 1: // a tree or a round shape
                inside = cx * cx + cy * cy < size * size / 5;
                break;
            default: // a block
                inside = std::abs(cx) < size / 3 && std::abs(cy) < size / 4;
                break;
            }
            // The colour steps along the diagonals from ramp + 10 to ramp + 49, which stays inside
            // a ramp of 64. The shape is tested first, so the shadow takes only those pixels of
            // the last row that the shape leaves free.
            if (inside)
                pixels[static_cast<std::size_t>(y * size + x)] = static_cast<std::uint8_t>(ramp + 10 + (x + y) % 40);
            else if (y == size - 1 && std::abs(cx) < size / 3)
                pixels[static_cast<std::size_t>(y * size + x)] = 1;
        }
    }
    return pixels;
}

// The words stand in the order of the religion numbers, and ReligionTable and ProvinceTable both
// take them from here, so the two files agree. A number out of range reads as "exotic" instead of
// running past the array.
const char* ReligionWord(int religion)
{
    static const char* const words[kReligionCount] = {"protestant", "reformed", "counterreformed", "catholic",
                                                      "orthodox",   "sunni",    "shiite",          "exotic",
                                                      "confucianism", "buddhism", "hinduism"};
    return IsReligion(religion) ? words[religion] : "exotic";
}

} // namespace

// The keys that get a row in both text.csv and editor.csv. Each starts with T_, which
// EditorKeyText cuts off without checking. The list is built on first use and holds pointers to
// string literals, so they stay valid while the program runs.
const std::vector<const char*>& CSampleDataWriter::EditorKeys()
{
    static const std::vector<const char*> keys = {
        // Shell and dialogs.
        "T_TARNOWYN", "T_SCENARIO_EDITOR", "T_DIRECT_DRAW_FAILURE", "T_CRITICAL_ERROR", "T_ALLIANCES", "T_COTS",
        "T_COUNTRIES", "T_PROVINCES", "T_FILE", "T_NEW", "T_OPEN", "T_SAVE", "T_SAVE_AS", "T_PROPERTIES", "T_EXIT",
        "T_HELP", "T_ABOUT", "T_TREATY_OF_TORDESILLAS", "T_THE_REFORMATION", "T_CALVIN", "T_COUNCIL_OF_TRENT",
        "T_EDICT_OF_TOLERANCE", "T_FRENCH_TRICOLOR", "T_BRITISH_UNION_JACK", "T_SCENARIO_FLAGS", "T_START_YEAR",
        "T_END_YEAR", "T_DEFAULT_COUNTRIES", "T_HOLY_ROMAN_EMPEROR", "T_OK", "T_CANCEL", "T_SCENARIO_PROPERTIES",
        "T_DESIGNED_BY",
        // Province panel.
        "T_PROVINCE", "T_CULTURE", "T_RELIGION", "T_CITY_NAME", "T_POPULATION", "T_FORTRESS", "T_TRADE_POST",
        "T_GOODS_TYPE", "T_TERRAIN_TYPE", "T_INCOME", "T_NATIVES", "T_NATIVE_AGG", "T_IMPROVEMENTS",
        "T_MANUFACTORIES", "T_DISCOVERED_BY_EUROPEANS", "T_GOVERNOR", "T_TAX_COLLECTOR", "T_CHIEF_JUSTICE",
        "T_CONSCRIPTION_CENTRE", "T_SHIPYARD", "T_LUXURY", "T_NAVAL", "T_TRADE_GOODS", "T_WEAPONS", "T_BREWERY",
        // Centres of trade.
        "T_CENTRES_OF_TRADE", "T_MERCHANTS", "T_ADD", "T_DROP", "T_PREV", "T_NEXT", "T_COT_NOT_KNOWN",
        "T_ILLEGAL_INSTRUCTION",
        // Countries.
        "T_COUNTRY", "T_OVERVIEW", "T_RELATIONS", "T_DP", "T_UNITS", "T_TECH", "T_TRAITS", "T_PROVINCE_CONTROL",
        "T_OWNED", "T_CONTROLLED", "T_NATIONAL", "T_KNOWN", "T_CAPITAL_PROVINCE", "T_COPY_KNOWN_FROM", "T_BADBOY",
        "T_VICTORY_POINTS", "T_GOLD", "T_COLONISTS", "T_DIPLOMATS", "T_MISSIONARIES", "T_INFLATION",
        "T_ADD_COUNTRY",
        // Units.
        "T_ARMIES", "T_ADD_NEW", "T_RENAME", "T_LOCATION", "T_INFANTRY", "T_CAVALRY", "T_ARTILLERY", "T_FLEETS",
        "T_WARSHIPS", "T_GALLEYS", "T_TRANSPORTS",
        // Policy.
        "T_PLUTOCRACY", "T_ARISTOCRACY", "T_DECENTRALIZED", "T_CENTRALIZED", "T_NARROWMINDED", "T_INNOVATIVE",
        "T_FREE_TRADE", "T_MERCANTILISM", "T_DEFENSIVE", "T_OFFENSIVE", "T_LAND", "T_QUANTITY", "T_QUALITY",
        "T_FREE_SUBJECTS", "T_SERFS",
        // Relations.
        "T_RELATION", "T_CASUS_BELLIS", "T_ADD_NEW_CB", "T_PEACE_TREATY_FROM", "T_GUARANTEEING",
        "T_WARNING_ISSUED", "T_REFUSE_TRADE", "T_TRADE_AGREEMENT", "T_GRANT_MILITARY_ACCESS",
        // Technology.
        "T_STABILITY", "T_TRADE", "T_INFRA", "T_TECHNOLOGY_GROUP", "T_STATE_RELIGION", "T_COUNTRY_CULTURES",
        // Diplomacy.
        "T_WARS", "T_VASSALIZATIONS", "T_MARRIAGES", "T_REMOVE", "T_COUNTRY_LIST", "T_LEADER", "T_ATTACKERS",
        "T_OVERLORD", "T_MEMBERS", "T_DEFENDERS", "T_VASSAL", "T_MAKE_LEADER", "T_START_DATE", "T_END_DATE",
    };
    return keys;
}

// Looks for a hand-written text first and otherwise derives one from the key: T_SAVE_AS loses its
// first two characters, has its underscore turned into a space and becomes "Save As". The special
// texts cover keys where that result would not do, such as T_OK, which would give "Ok".
std::string CSampleDataWriter::EditorKeyText(const char* key)
{
    static const std::pair<const char*, const char*> special[] = {
        {"T_TARNOWYN", "Tarnowyn"},
        {"T_COTS", "Centres of Trade"},
        {"T_DP", "Policy"},
        {"T_TECH", "Technology"},
        {"T_INFRA", "Infrastructure"},
        {"T_BADBOY", "Reputation"},
        {"T_OK", "OK"},
        {"T_CASUS_BELLIS", "Casus Belli"},
        {"T_ADD_NEW_CB", "Add Casus Belli"},
        {"T_NATIVE_AGG", "Native Aggression"},
        {"T_COT_NOT_KNOWN", "Centre of trade not known"},
        {"T_ADD_COUNTRY", "This country is not in the scenario. Add it?"},
        {"T_DIRECT_DRAW_FAILURE", "The display could not be set up"},
        {"T_PREV", "Previous"},
        {"T_NARROWMINDED", "Narrow-minded"},
    };
    for (const auto& [name, text] : special) {
        if (std::string(name) == key)
            return text;
    }
    std::string words(key + 2);
    std::replace(words.begin(), words.end(), '_', ' ');
    return Capitalised(words);
}

// The flush shows the line before the work it announces begins. Without a progress stream the
// writer is silent.
void CSampleDataWriter::Stage(const char* what)
{
    if (progress != nullptr) {
        std::fprintf(progress, "make-sample-data: %s\n", what);
        std::fflush(progress);
    }
}

// Writes one file under root, making its folders as needed. An error from create_directories can
// be ignored because a missing folder makes the open fail, and the stream's state carries that to
// the single check at the end.
CResult CSampleDataWriter::Save(const std::string& name, const std::string& bytes)
{
    const fs::path path = fs::path(root) / name;
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing comes before the check because buffered bytes may reach the file only here; a failed
    // flush sets the stream's error state.
    out.close();
    if (!out) {
        return CResult::Failure("cannot write " + path.string());
    }
    return CResult::Ok();
}

CResult CSampleDataWriter::Save(const std::string& name, const std::vector<std::uint8_t>& bytes)
{
    return Save(name, std::string(bytes.begin(), bytes.end()));
}

CResult CSampleDataWriter::Write(const std::string& directory)
{
    // Written beside the directory and moved in at the end, so that a
    // failure part way leaves the directory as it was.
    CStagedFolder folder(directory);
    if (CResult begun = folder.Begin(); !begun)
        return begun;
    // Save and WriteScenarios work through root, so it names the staged folder while the files are
    // written and goes back to the real directory whether or not that succeeded.
    root = folder.Path();
    CResult written = WriteFiles();
    root = directory;
    if (!written)
        return CResult::Failure(folder.AsTarget(written.Message()));
    return folder.Commit();
}

CResult CSampleDataWriter::WriteFiles()
{
    Stage("building the world");
    world = CSampleWorld();
    if (CResult built = world.Build(); !built)
        return built;
    Stage("writing text tables and databases");
    const std::pair<const char*, std::string> tables[] = {
        {"config/text.csv", TextTable()},
        {"config/editor.csv", EditorTable()},
        {"db/province.csv", ProvinceTable()},
        {"db/country.csv", CountryTable()},
        {"db/religion.csv", ReligionTable()},
        {"db/tax_stab.csv", "Tax;Stability;\r\n0;0;\r\n"},
        {"map/terrain types.csv", TerrainTable()},
        {"map/colorscales.csv", ColourScales()},
    };
    for (const auto& [name, bytes] : tables) {
        if (CResult saved = Save(name, bytes); !saved)
            return saved;
    }
    if (CResult mapTables = WriteMapTables(); !mapTables)
        return mapTables;
    Stage("writing pictures and palettes");
    if (CResult pictures = WritePictures(); !pictures)
        return pictures;
    return WriteScenarios();
}

// The scenarios are built in the editor's own records from the tables just
// written, and saved with its own writer.
CResult CSampleDataWriter::WriteScenarios()
{
    Stage("writing the scenario template and the full sample scenario");
    // The data directory is shared state, so the old value is put back afterwards. The result is
    // held in written rather than returned at once, so that a failed scenario still releases the
    // startup data and restores the directory.
    const std::string previous = DataDirectory();
    SetDataDirectory(root);
    LoadStartupData();
    CResult written = CSampleScenario(world).Write(root);
    ReleaseStartupData();
    SetDataDirectory(previous);
    return written;
}

std::string CSampleDataWriter::TextTable() const
{
    std::string out;
    // A row repeats the same text in ten columns after the key, so whichever column is read gives
    // the same words.
    auto row = [&](const std::string& key, const std::string& text) {
        std::string line = key + ";";
        for (int column = 0; column < 10; ++column)
            line += text + ";";
        AppendLine(out, line);
    };
    const std::vector<std::string> names = CountryNames();
    for (int id = 1; id <= kCountryTagCount; ++id)
        row(CountryTagTable[id], names[static_cast<std::size_t>(id)]);
    // Texts are matched to keys by position, as are the goods below: religion 7 is "exotic" as a
    // database word and "Pagan" as shown text.
    for (int r = 0; r < kReligionCount; ++r) {
        static const char* const texts[kReligionCount] = {
            "Protestant", "Reformed", "Counter-Reformed", "Catholic", "Orthodox", "Sunni",
            "Shiite",     "Pagan",    "Confucian",        "Buddhist", "Hindu"};
        row(ReligionTextKeyTable[r], texts[r]);
    }
    for (int c = 0; c < kCultureCount; ++c)
        row(CultureTable[c].textKey, Capitalised(CultureTable[c].word));
    for (int g = 0; g < kGoodsCount; ++g) {
        static const char* const texts[kGoodsCount] = {
            "Nothing", "Cloth",   "Gold",     "Cotton", "Fish",  "Furs",   "Grain",
            "Ivory",   "Metal",   "Minerals", "Orient", "Naval", "Salt",   "Slaves",
            "Spices",  "Sugar",   "Tobacco",  "Wine",   "Wool",  "Tea",    "Coffee"};
        row(GoodsWordTable[g], texts[g]);
    }
    for (const char* key : EditorKeys())
        row(key, EditorKeyText(key));
    AppendLine(out, "#EOF;");
    return out;
}

// Takes its keys and texts from the same two functions as TextTable, but writes a single text
// column, so the wording in both files stays alike.
std::string CSampleDataWriter::EditorTable() const
{
    std::string out;
    AppendLine(out, "#c;;");
    for (const char* key : EditorKeys())
        AppendLine(out, std::string(key) + ";" + EditorKeyText(key) + ";");
    AppendLine(out, "#EOF;;");
    return out;
}

std::string CSampleDataWriter::ProvinceTable() const
{
    std::string out;
    std::string header;
    // Each row below has to supply these 53 fields in this order, since only its position ties a
    // value to its heading. A column added here needs its value at the same place in the row.
    static const char* const columns[53] = {
        "Id", "Name", "Note", "Religion", "Culture", "C6", "C7", "C8", "C9", "C10", "C11", "Manpower", "Income",
        "Terrain", "C15", "Mine", "Goods", "C18", "C19", "Wilderness", "Natives", "Ferocity", "Efficiency",
        "Negotiation", "Tolerance", "X", "Y", "ArmyX", "ArmyY", "FleetX", "FleetY", "PortX", "PortY", "PortSea",
        "D1a", "D1b", "D1c", "D2a", "D2b", "D2c", "D3a", "D3b", "D3c", "D4a", "D4b", "D4c", "Area", "Region",
        "Continent", "City", "Link1", "Link2", "Link3"};
    for (const char* column : columns)
        header += std::string(column) + ";";
    AppendLine(out, header);
    for (int id = 0; id <= kLastMapProvince; ++id) {
        const CSampleWorld::Province& p = world.Get(id);
        // Codes 0 to 4 are the land kinds, Plains to Marsh in TerrainTable; other terrain gets 0
        // for ferocity and efficiency.
        const bool land = p.terrain <= 4;
        std::string line = std::to_string(id) + ";" + p.name + ";" + p.name + ";" + ReligionWord(p.religion) + ";" +
                           CultureTable[p.culture].word + ";";
        line += "0;0;0;0;0;0;";
        line += std::to_string(p.manpower) + ";" + std::to_string(p.income) + ";" + std::to_string(p.terrain) + ";";
        line += std::string("0;0;") + GoodsWordTable[p.goods] + ";0;0;0;";
        line += std::to_string(p.natives) + ";" + (land ? "0.5;0.5;" : "0;0;") + "0;0;";
        for (const CSampleWorld::Point& point : {p.centre, p.army, p.fleet, p.port})
            line += std::to_string(point.x) + ";" + std::to_string(point.y) + ";";
        line += std::to_string(p.portSeaZone) + ";";
        // Four decoration slots of three fields are written whatever the province has. Missing
        // ones are filled with -1, 0, 0 so that the area and the fields after it keep their
        // columns; a fifth decoration would be left out.
        for (std::size_t d = 0; d < 4; ++d) {
            if (d < p.decorations.size())
                line += std::to_string(p.decorations[d].at.x) + ";" + std::to_string(p.decorations[d].at.y) + ";" +
                        std::to_string(p.decorations[d].picture) + ";";
            else
                line += "-1;0;0;";
        }
        line += p.area + ";" + p.region + ";" + p.continent + ";" + (id == 0 ? "-" : "#N/A") + ";0;0;0;";
        AppendLine(out, line);
    }
    return out;
}

std::string CSampleDataWriter::CountryTable()
{
    std::string out;
    AppendLine(out, "Tag;Colour A;Colour B;Group;C1;C2;C3;C4;P0;P1;P2;P3;P4;P5;P6;P7;X;");
    for (int id = 1; id <= kCountryTagCount; ++id) {
        // One hash serves the whole row: its plain value picks the first colour, and shifts by 5
        // and 10 bits pick the second colour and the technology group. Nothing keeps the two
        // colours from being equal.
        const std::uint32_t h = Mix(static_cast<std::uint32_t>(id), 17);
        const std::string tag = CountryTagTable[id];
        std::string line = tag + ";" + ColourNameTable[h % kColourCodeCount] + ";" +
                           ColourNameTable[(h >> 5) % kColourCodeCount] + ";" +
                           TechGroupWordTable[(h >> 10) % kTechGroupCount] + ";";
        for (int i = 0; i < 4; ++i)
            line += tag + ";";
        for (std::uint32_t i = 0; i < 8; ++i)
            line += std::to_string(Mix(h, i) % 11) + ";";
        line += "0;";
        AppendLine(out, line);
    }
    AppendLine(out, "END;");
    return out;
}

std::string CSampleDataWriter::ReligionTable()
{
    std::string out;
    AppendLine(out, "Religion;A;B;C;D;E;F;G;H;I;");
    for (int r = 0; r < kReligionCount; ++r) {
        std::string line = std::string(ReligionWord(r)) + ";";
        // Nine numbers from 0 to 100, hashed from religion and column, fill the headings A to I.
        for (std::uint32_t i = 0; i < 9; ++i)
            line += std::to_string(Mix(static_cast<std::uint32_t>(r), i) % 101) + ";";
        AppendLine(out, line);
    }
    AppendLine(out, "END;");
    return out;
}

std::string CSampleDataWriter::TerrainTable()
{
    static const char* const names[10] = {"Plains", "Forest",   "Mountains",  "Desert",  "Marsh",
                                          "Sea",    "Lake",     "Shallows",   "Impassable", "Void"};
    std::string out;
    AppendLine(out, "Code;Name;Number");
    // The third field is the code plus one, so Sea has code 5 and number 6. The codes are
    // positions in names, and ProvinceTable counts the first five as land, so the order matters
    // there too.
    for (int k = 0; k < 10; ++k)
        AppendLine(out, std::to_string(k) + ";" + names[k] + ";" + std::to_string(k + 1));
    return out;
}

std::string CSampleDataWriter::ColourScales()
{
    // Light and dark end of each scale; stops at 0, 21, 42 and 64 blend them.
    struct Ends {
        int r0, g0, b0, r1, g1, b1;
    };
    std::vector<Ends> scales(26, Ends{150, 150, 150, 60, 60, 60});
    scales[0] = {120, 120, 120, 40, 40, 40};   // impassable
    scales[1] = {110, 170, 90, 30, 80, 30};    // forest and a country's own
    scales[2] = {200, 210, 140, 100, 120, 60}; // plains and unowned
    scales[7] = {240, 220, 150, 160, 130, 70}; // desert
    scales[10] = {210, 180, 160, 120, 90, 80}; // another country or unknown
    scales[11] = {170, 200, 220, 70, 100, 140}; // partly a country's
    scales[17] = {150, 170, 120, 70, 90, 60};  // marsh
    scales[22] = {220, 210, 200, 90, 80, 70};  // mountains
    scales[23] = {90, 140, 200, 20, 50, 110};  // water
    scales[24] = {20, 20, 20, 0, 0, 0};        // borders
    scales[25] = {90, 30, 30, 40, 10, 10};
    std::string out;
    for (std::size_t s = 0; s < scales.size(); ++s) {
        AppendLine(out, "# scale " + std::to_string(s));
        AppendLine(out, "# red;green;blue;position");
        const int positions[4] = {0, 21, 42, 64};
        for (const int position : positions) {
            const Ends& e = scales[s];
            // Blends in whole numbers, multiplying before dividing so that the fraction is not
            // lost early. Red of scale 1 runs from 110 to 30: at position 21 it is 110 - 1680 / 64
            // = 84, at 42 it is 58 and at 64 exactly 30.
            auto blend = [&](int a, int b) { return std::to_string(a + (b - a) * position / 64); };
            AppendLine(out, blend(e.r0, e.r1) + ";" + blend(e.g0, e.g1) + ";" + blend(e.b0, e.b1) + ";" +
                                std::to_string(position));
        }
    }
    return out;
}

// The id grid numbers the provinces within each block, and the shade records name provinces by
// those numbers, so both have to come from the same localIndex. The tile levels come last and use
// neither.
CResult CSampleDataWriter::WriteMapTables()
{
    Stage("writing bounding boxes, neighbours and the id grid");
    std::array<BoundingBox, kMapProvinceCount> boxes{};
    std::vector<std::vector<NeighbourEntry>> lists(kMapProvinceCount);
    // Province 0 is skipped: its box keeps the initial value and its list stays empty, which
    // EncodeAdjacency insists on.
    for (int id = 1; id <= kLastMapProvince; ++id) {
        boxes[static_cast<std::size_t>(id)] = world.Get(id).box;
        lists[static_cast<std::size_t>(id)] = world.Get(id).neighbours;
    }
    std::vector<std::uint8_t> adjacency;
    if (CResult saved = Save("map/boundbox.tbl", EncodeBoundingBoxes(boxes)); !saved)
        return saved;
    if (CResult encoded = EncodeAdjacency(lists, adjacency); !encoded)
        return encoded;
    if (CResult saved = Save("map/adjacent.tbl", adjacency); !saved)
        return saved;

    // The id grid: every province with a pixel in the block, by id.
    std::vector<std::set<std::uint32_t>> inBlock(kBlockCount);
    // One sample per kCell square finds every province only as long as such a square holds a
    // single one. Blocks are numbered down each column first, then across.
    for (int y = 0; y < WORLD_HEIGHT; y += CSampleWorld::kCell) {
        for (int x = 0; x < WORLD_WIDTH; x += CSampleWorld::kCell)
            inBlock[static_cast<std::size_t>((x / kBlockSize) * kBlockRows + y / kBlockSize)].insert(
                world.ProvinceAt(x, y));
    }
    auto grid = std::make_unique<IdGrid>();
    grid->fill(0);
    std::vector<std::vector<int>> localIndex(kBlockCount, std::vector<int>(kMapProvinceCount, -1));
    for (int b = 0; b < kBlockCount; ++b) {
        // Entry 0 of a block is not given to any province and stays 0, which leaves 255 of the 256
        // places.
        if (inBlock[static_cast<std::size_t>(b)].size() > kIdsPerBlock - 1) {
            return CResult::Failure("block " + std::to_string(b) + " holds more than 255 provinces");
        }
        // The set yields ids in ascending order, and k is both the place in the grid and the
        // number kept in localIndex, where -1 means that the province is not in the block.
        int k = 1;
        for (const std::uint32_t id : inBlock[static_cast<std::size_t>(b)]) {
            (*grid)[static_cast<std::size_t>(b * kIdsPerBlock + k)] = id;
            localIndex[static_cast<std::size_t>(b)][id] = k++;
        }
    }
    if (CResult saved = Save("map/idgrid.tbl", EncodeIdGrid(*grid)); !saved)
        return saved;

    // Shade records: the tile's main province and the three nearest others
    // of its block, looked for within 128 pixels of the tile's centre.
    Stage("writing the shade grid");
    std::vector<ShadeRecord> records;
    records.reserve(static_cast<std::size_t>(TileCount(0)));
    for (int row = 0; row < TileRows(0); ++row) {
        for (int column = 0; column < TileColumns(0); ++column) {
            const int block = (column * kTileSize / kBlockSize) * kBlockRows + row * kTileSize / kBlockSize;
            const std::vector<int>& local = localIndex[static_cast<std::size_t>(block)];
            const int cx = column * kTileSize + kTileSize / 2;
            const int cy = row * kTileSize + kTileSize / 2;
            const std::uint32_t main = world.ProvinceAt(cx, cy);
            std::vector<std::pair<int, std::uint32_t>> near; // distance, id
            // Takes 17 by 17 samples, 16 pixels apart, around the centre. The corners of this
            // square lie 181 pixels away, and a province narrower than the spacing can be missed.
            for (int dy = -128; dy <= 128; dy += 16) {
                for (int dx = -128; dx <= 128; dx += 16) {
                    const int x = cx + dx;
                    const int y = cy + dy;
                    if (x < 0 || y < 0 || x >= WORLD_WIDTH || y >= WORLD_HEIGHT)
                        continue;
                    const std::uint32_t id = world.ProvinceAt(x, y);
                    // A province that is not listed in this block has no index to store, so it is
                    // passed over even when it is near.
                    if (id == main || local[id] < 0)
                        continue;
                    const int distance = static_cast<int>(std::hypot(dx, dy));
                    // Keeps one entry per province with its smallest distance, so a province hit
                    // by many samples takes only one of the three places.
                    auto found = std::find_if(near.begin(), near.end(), [&](const auto& e) { return e.second == id; });
                    if (found == near.end())
                        near.emplace_back(distance, id);
                    else
                        found->first = std::min(found->first, distance);
                }
            }
            // Pairs compare by distance and then by id, so equal distances still give a fixed
            // order.
            std::sort(near.begin(), near.end());
            ShadeRecord record;
            record.k[0] = static_cast<std::uint8_t>(local[main]);
            record.d[0] = 0;
            for (std::size_t i = 1; i < 4; ++i) {
                if (i - 1 < near.size()) {
                    record.k[i] = static_cast<std::uint8_t>(local[near[i - 1].second]);
                    // Distances are stored in units of 8 pixels: a sample at (48, 64) is 80 pixels
                    // away and becomes 10. The farthest, 181, becomes 22, so a province found here
                    // never gets 255, which marks a spare place that repeats the main province.
                    record.d[i] = static_cast<std::uint8_t>(std::min(255, near[i - 1].first / 8));
                } else {
                    record.k[i] = record.k[0];
                    record.d[i] = 255;
                }
            }
            records.push_back(record);
        }
    }
    std::vector<std::uint8_t> shade;
    if (CResult encoded = EncodeShadeRecords(records, shade); !encoded)
        return encoded;
    if (CResult saved = Save("map/incgrid.tbl", shade); !saved)
        return saved;
    for (int zoom = 0; zoom < kZoomLevelCount; ++zoom) {
        if (CResult level = WriteLevel(zoom); !level)
            return level;
    }
    return CResult::Ok();
}

// Samples the world at this level's scale and encodes it tile by tile. The loops give each tile a
// record, as Build requires. The buffers are reused, because every step overwrites or clears what
// the previous tile left in them.
CResult CSampleDataWriter::WriteLevel(int zoom)
{
    const std::string stage = "writing tile level " + std::to_string(zoom + 1);
    Stage(stage.c_str());
    CLightmapBuilder builder(zoom);
    // Each zoom step halves the level's size, and a level pixel takes the world pixel at its
    // coordinates shifted back: pixel 10 at zoom 2 reads world pixel 40.
    const int width = WORLD_WIDTH >> zoom;
    const int height = WORLD_HEIGHT >> zoom;
    // Fetched once per level, before the pixel loops. A province's place in its list is the number
    // that goes into a derived entry, so the order of the list must be kept.
    std::vector<std::vector<std::uint32_t>> neighbours(kMapProvinceCount);
    for (int id = 1; id <= kLastMapProvince; ++id)
        neighbours[static_cast<std::size_t>(id)] = world.FinalNeighbours(id);
    const NeighbourNumber neighbourNumber = [&neighbours](std::uint32_t id, std::uint32_t other) {
        const std::vector<std::uint32_t>& list = neighbours[id];
        const auto at = std::find(list.begin(), list.end(), other);
        return at == list.end() ? -1 : static_cast<int>(at - list.begin());
    };
    BorderedIds ids{};
    std::array<std::uint8_t, kTilePixels> light{};
    TileContent content;
    std::vector<std::uint8_t> record;
    for (int row = 0; row < TileRows(zoom); ++row) {
        for (int column = 0; column < TileColumns(zoom); ++column) {
            // One more column and row than the tile, for the borders.
            for (int py = 0; py <= kTileSize; ++py) {
                // Below the last row the same row is read again, so the south edge of the map
                // shows no change of province and gets no border.
                const int y = std::min(row * kTileSize + py, height - 1) << zoom;
                for (int px = 0; px <= kTileSize; ++px) {
                    // East of the last column the map wraps round to column 0, so provinces that
                    // meet across the seam get a border there.
                    const int x = ((column * kTileSize + px) % width) << zoom;
                    ids[static_cast<std::size_t>(py * kBorderedSide + px)] = world.ProvinceAt(x, y);
                    if (px < kTileSize && py < kTileSize)
                        light[static_cast<std::size_t>(py * kTileSize + px)] = world.LightAt(x, y, zoom);
                }
            }
            if (CResult tile = TileWithBorders(ids, light, neighbourNumber, content); !tile)
                return tile;
            // Leaves depend on the entry alone here, so light inside a uniform square is reduced
            // to its top-left value in exchange for fewer leaves.
            if (CResult encoded = EncodeTile(content, TreeSplit::WhereEntryChanges, record); !encoded)
                return encoded;
            if (CResult set = builder.SetTile(column, row, record); !set)
                return set;
        }
    }
    std::vector<std::uint8_t> file;
    if (CResult built = builder.Build(file); !built)
        return built;
    // Zoom levels count from 0 in the code and from 1 in the file names.
    return Save("map/lightmap" + std::to_string(zoom + 1) + ".tbl", file);
}

CResult CSampleDataWriter::WritePictures()
{
    // The same 768 RGB bytes go out raw as the palette file and into the colour table of each
    // picture, so an index means one colour throughout.
    const std::vector<std::uint8_t> palette = MakePalette();
    if (CResult saved = Save("gfx/palette/palette.act", palette); !saved)
        return saved;
    std::vector<std::uint8_t> swatch(64);
    for (std::size_t i = 0; i < swatch.size(); ++i)
        swatch[i] = static_cast<std::uint8_t>(i * 4);
    if (CResult saved = Save("gfx/palette/landscape_palette.bmp", EightBitBmp(8, 8, swatch, palette)); !saved)
        return saved;
    // A title picture: bands of the blue ramp with a green strip.
    const int width = 256;
    const int height = 128;
    std::vector<std::uint8_t> title(static_cast<std::size_t>(width * height));
    // Rows 81 to 99 take 2 + x / 4, which runs over the whole green ramp from 2 to 65; the other
    // rows take 194 + y / 3, at most 236 and so still among the blues.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            title[static_cast<std::size_t>(y * width + x)] =
                static_cast<std::uint8_t>(y > 80 && y < 100 ? 2 + x / 4 : 194 + y / 3);
    }
    if (CResult saved = Save("gfx/dummy.bmp", EightBitBmp(width, height, title, palette)); !saved)
        return saved;
    if (CResult saved = Save("gfx/infantry.bmp", EightBitBmp(16, 16, Shape(16, 66, 2), palette)); !saved)
        return saved;
    if (CResult saved = Save("gfx/boat.bmp", EightBitBmp(16, 16, Shape(16, 130, 1), palette)); !saved)
        return saved;
    static const char* const terrains[6] = {"Plains", "Forest", "Mountain", "Desert", "Marsh", "Sea"};
    static const int ramps[6] = {2, 2, 130, 66, 2, 194};
    static const int kinds[6] = {2, 1, 0, 0, 1, 2};
    for (int t = 0; t < 6; ++t) {
        // The second picture of a terrain uses the next kind, and Shape's remainder wraps it: Sea1
        // is a block, while Sea2 has kind 3 and is a peak.
        for (int n = 1; n <= 2; ++n) {
            const std::string name = std::string("gfx/map/landscape/") + terrains[t] + std::to_string(n) + ".bmp";
            if (CResult saved = Save(name, EightBitBmp(16, 16, Shape(16, ramps[t], kinds[t] + n - 1), palette)); !saved)
                return saved;
        }
    }
    return CResult::Ok();
}
