#include "map/ProvinceDatabase.h"

#include "data/CsvFile.h"
#include "data/CsvTape.h"
#include "data/CultureTable.h"
#include "data/GoodsTable.h"
#include "graphics/ImageCache.h"
#include "graphics/LandscapeSprite.h"
#include "map/GeographyNames.h"
#include "map/MapLoader.h"
#include "map/MapProvinces.h"
#include "base/AsciiCase.h"
#include "base/DataPath.h"
#include "base/DebugTrace.h"
#include "base/FileStamp.h"
#include "world/Province.h"
#include "world/ProvinceIds.h"
#include "world/ProvinceTable.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr int kDecorationCount = 4;
constexpr int kOtherReligion = 7;

// Straits: each pair gets each other as land neighbours, in this order.
const int kStraits[][2] = {
    {309, 307}, {93, 95}, {477, 357}, {478, 357}, {395, 394}, {359, 479}, {464, 465}, {686, 687}, {339, 337},
};

// The display colours of the records beyond the map's provinces.
struct CExtraRecord {
    int id;
    int colour;
    bool fullBright;
};
const CExtraRecord kExtraRecords[] = {{1615, 24, true}, {1616, 25, true}, {1617, 24, false}, {1618, 25, false}};

struct CReligionWord {
    const char* word;
    int code;
};
const CReligionWord kReligionWords[] = {
    {"protestant", 0}, {"reformed", 1},      {"catholic", 3}, {"orthodox", 4}, {"sunni", 5},
    {"shiite", 6},     {"exotic", 7},        {"confucianism", 8}, {"buddhism", 9}, {"hinduism", 10},
};

// Reads the fields of one row; a short row takes what it lacks from the next
// line, as the table reader does. False once the file has ended.
class CRowReader {
public:
    explicit CRowReader(CCsvTape& answers) : tape(answers) {}

    int Int()
    {
        int value = 0;
        alive = tape.ReadInt(value) && alive;
        return value;
    }
    float Float()
    {
        float value = 0.0f;
        alive = tape.ReadFloat(value) && alive;
        return value;
    }
    const char* Text()
    {
        const char* text = "";
        alive = tape.ReadField(text) && alive;
        return text;
    }
    // A word of the row as the code a built-in table gives it.
    int Code(CCsvTape::Lookup lookup)
    {
        int code = 0;
        alive = tape.ReadCode(lookup, code) && alive;
        return code;
    }
    void SkipRestOfLine() { tape.SkipLines(1); }
    bool Alive() const { return alive; }

private:
    CCsvTape& tape;
    bool alive = true;
};

void ReadPosition(CRowReader& row, const CProvince& province, int (&position)[2], bool centreForZeros)
{
    position[0] = row.Int();
    position[1] = row.Int();
    if (centreForZeros && position[0] == 0 && position[1] == 0) {
        const int* box = province.boundingBox;
        position[0] = (box[2] - box[0]) / 2 + box[0];
        position[1] = (box[3] - box[1]) / 2 + box[1];
    }
}

// What one row gives its record.
struct CRowValues {
    static constexpr int kLinkedCount = CProvince::kLinkedProvinceCount;

    int id = 0;
    std::string name;
    int religion = 0;
    int culture = 0;
    int column6 = 0;
    int column7 = 0;
    int column8 = 0;
    int column9 = 0;
    int column10 = 0;
    bool column11 = false;
    int manpower = 0;
    int income = 0;
    int terrain = 0;
    bool column15 = false;
    int mine = 0;
    int goods = 0;
    bool column18 = false;
    int column19 = 0;
    int wilderness = 0;
    int natives = 0;
    float ferocity = 0.0f;
    float efficiency = 0.0f;
    int negotiation = 0;
    int tolerance = 0;
    int centre[2] = {0, 0};
    int armyPosition[2] = {0, 0};
    int fleetPosition[2] = {0, 0};
    int portPosition[2] = {0, 0};
    int portSeaZone = 0;
    int decorations[kDecorationCount][3] = {};
    int decorationCount = 0; // the decorations given (a first number of 0 or more)
    int area = 0;
    int region = 0;
    int continent = 0;
    std::string cityName; // as the row gives it
    int linkedProvinces[kLinkedCount] = {};
};

// How a row left its record.
enum class RowResult {
    kFileEnded, // before the row: the record keeps its reset state
    kPassedOver, // a row id that is no province id: so does the record
    kRead,
};

// Reads one row into values (the record it fills lends its bounding box);
// alive is false once the file has ended.
RowResult ReadRow(CCsvTape& tape, const CProvince& province, CRowValues& values, bool& alive)
{
    CRowReader row(tape);
    const int id = row.Int();
    alive = row.Alive();
    if (!alive)
        return RowResult::kFileEnded;
    if (!IsProvinceId(id)) {
        DebugTraceF("province database: row id %d is not a province id; the row is passed over", id);
        row.SkipRestOfLine();
        alive = row.Alive();
        return RowResult::kPassedOver;
    }
    values.id = id;
    values.name = row.Text();
    row.Text(); // not used
    values.religion = row.Code(ProvinceDatabase::ReligionFromWord);
    values.culture = row.Code(CultureIndex);
    values.column6 = row.Int();
    values.column7 = row.Int();
    values.column8 = row.Int();
    values.column9 = row.Int();
    values.column10 = row.Int();
    values.column11 = row.Int() == 1;
    values.manpower = row.Int();
    values.income = row.Int();
    int terrain = row.Int();
    if (!IsTerrainCode(terrain)) {
        DebugTraceF("province database: terrain %d of province %d is not a terrain code; 0 is used", terrain, id);
        terrain = 0;
    }
    values.terrain = terrain;
    values.column15 = row.Int() == 1;
    values.mine = row.Int();
    values.goods = row.Code(GoodsFromWord);
    values.column18 = row.Int() == 1;
    values.column19 = row.Int();
    values.wilderness = row.Int();
    values.natives = row.Int();
    values.ferocity = row.Float();
    values.efficiency = row.Float();
    values.negotiation = row.Int();
    values.tolerance = row.Int();

    ReadPosition(row, province, values.centre, true);
    ReadPosition(row, province, values.armyPosition, true);
    ReadPosition(row, province, values.fleetPosition, false);
    int port[2];
    port[0] = row.Int();
    port[1] = row.Int();
    const bool portGiven = port[0] != 0 || port[1] != 0;
    values.portPosition[0] = port[0];
    values.portPosition[1] = port[1];
    if (!portGiven) {
        const int* box = province.boundingBox;
        values.portPosition[0] = (box[2] - box[0]) / 2 + box[0];
        values.portPosition[1] = (box[3] - box[1]) / 2 + box[1];
    }
    values.portSeaZone = row.Int();
    if (values.portSeaZone != 0 && !portGiven)
        DebugTraceF("Missing coordinates for port in %d (%s)  Seazone should be in %d\n", id, values.name.c_str(),
                    values.portSeaZone);

    values.decorationCount = 0;
    for (int i = 0; i < kDecorationCount; ++i) {
        const int a = row.Int();
        const int b = row.Int();
        const int c = row.Int();
        if (a >= 0) {
            int (&decoration)[3] = values.decorations[values.decorationCount++];
            decoration[0] = a;
            decoration[1] = b;
            decoration[2] = c;
        }
    }

    values.area = row.Code(FindArea);
    values.region = row.Code(FindRegion);
    values.continent = row.Code(FindContinent);
    values.cityName = row.Text();
    for (int& linked : values.linkedProvinces)
        linked = row.Int();
    row.SkipRestOfLine();
    alive = row.Alive();
    return RowResult::kRead;
}

using CDecorations = std::vector<std::unique_ptr<CLandscapeSprite>>;
// Each record's decorations from before this load, in record order.
using CDecorationsByRecord = std::vector<CDecorations>;

// Fills the record with what its row gave; the decorations it had before
// the load are taken back when the row asks for the same ones.
void ApplyRow(const CRowValues& values, CProvince& province, CDecorations& earlier)
{
    province.id = values.id;
    province.SetIdentifier(CIdentifier{kProvinceIdentifierType, values.id});
    province.SetName(values.name.c_str());
    province.religion = province.defaultReligion = values.religion;
    province.culture = province.defaultCulture = values.culture;
    province.column6 = values.column6;
    province.column7 = values.column7;
    province.column8 = values.column8;
    province.column9 = values.column9;
    province.column10 = values.column10;
    province.column11 = values.column11;
    province.manpower = province.defaultManpower = values.manpower;
    province.income = province.defaultIncome = values.income;
    province.terrain = province.defaultTerrain = values.terrain;
    province.column15 = values.column15;
    province.mine = province.defaultMine = values.mine;
    province.goods = province.defaultGoods = values.goods;
    province.column18 = values.column18;
    province.column19 = values.column19;
    province.wilderness = values.wilderness;
    province.natives = province.defaultNatives = values.natives;
    province.ferocity = values.ferocity;
    province.efficiency = values.efficiency;
    province.negotiation = values.negotiation;
    province.tolerance = values.tolerance;
    for (int i = 0; i < 2; ++i) {
        province.centre[i] = values.centre[i];
        province.armyPosition[i] = values.armyPosition[i];
        province.fleetPosition[i] = values.fleetPosition[i];
        province.portPosition[i] = values.portPosition[i];
        province.armyPositionCopy[i] = values.armyPosition[i];
    }
    province.portSeaZone = values.portSeaZone;
    province.ClearDecorations();
    const std::span<const int[3]> decorations(values.decorations, static_cast<std::size_t>(values.decorationCount));
    if (!province.TakeBackDecorations(earlier, decorations)) {
        for (const int (&decoration)[3] : decorations)
            province.AddDecoration(decoration[0], decoration[1], decoration[2]);
    }
    province.area = values.area;
    province.region = values.region;
    province.continent = values.continent;
    province.SetDatabaseCityName(values.cityName.c_str());
    for (int i = 0; i < CRowValues::kLinkedCount; ++i)
        province.linkedProvinces[i] = values.linkedProvinces[i];
}

// What the rows of the last load gave each record, in record order up to
// where the reading stopped, with the bounding boxes the positions were
// taken from. A load of the same bytes gives the records the same again, so
// while no trace is listening for what the rows say, it does not read them.
struct CLastRows {
    bool kept = false;
    bool complete = false;
    std::vector<RowResult> results;
    std::vector<CRowValues> values;
    std::vector<std::array<int, 4>> boxes;
};

std::array<int, 4> BoxOf(const CProvince& province)
{
    const int* box = province.boundingBox;
    return {box[0], box[1], box[2], box[3]};
}

bool BoxesUnchanged(const CLastRows& last)
{
    for (int id = 0; id < kProvinceCount; ++id) {
        if (BoxOf(*GetProvince(id)) != last.boxes[static_cast<std::size_t>(id)])
            return false;
    }
    return true;
}

// Every row read from the tape into its record; true when there were 1615.
bool ReadRows(CCsvTape& rows, CLastRows& last, CDecorationsByRecord& earlier)
{
    last.results.clear();
    last.values.resize(kProvinceCount);
    last.boxes.clear();
    for (int id = 0; id < kProvinceCount; ++id)
        last.boxes.push_back(BoxOf(*GetProvince(id)));
    bool complete = rows.SkipLines(1);
    for (int id = 0; complete && id < kProvinceCount; ++id) {
        CProvince& province = *GetProvince(id);
        CRowValues& values = last.values[static_cast<std::size_t>(id)];
        bool alive = true;
        const RowResult result = ReadRow(rows, province, values, alive);
        last.results.push_back(result);
        if (result == RowResult::kRead)
            ApplyRow(values, province, earlier[static_cast<std::size_t>(id)]);
        if (!alive)
            complete = id == kProvinceCount - 1; // the last row may end the file
    }
    return complete;
}

void ApplyLastRows(const CLastRows& last, CDecorationsByRecord& earlier)
{
    for (std::size_t id = 0; id < last.results.size(); ++id) {
        if (last.results[id] == RowResult::kRead)
            ApplyRow(last.values[id], *GetProvince(static_cast<int>(id)), earlier[id]);
    }
}

// The bytes of the file last read and what its rows asked of it. Every Open
// loads the database again; a file whose bytes have not changed since gives
// its answers from the tape instead of being parsed again.
struct CLastRead {
    std::optional<std::string> bytes;
    std::optional<CFileStamp> stamp; // taken right before the bytes were read
    CCsvTape tape;
    std::string reading; // this load's bytes, kept with their room for the next
    CLastRows rows;
    // Emptied by every load; kept for the room of its lists.
    CDecorationsByRecord earlierDecorations;
};

CLastRead& LastRead()
{
    static CLastRead last;
    return last;
}

// Makes the tape answer this load's reads: replayed when the file's bytes
// are the ones last read, else recorded from them (text then holds the
// bytes being read). A missing file is recorded as such and kept for no one.
// A file that the file system vouches for is not even read again.
CCsvTape& PrepareTape(CCsvFile& file, const std::optional<CFileStamp>& stamp, std::optional<CCsvFile>& text,
                      bool& replaying)
{
    CLastRead& last = LastRead();
    replaying = false;
    if (!file.IsOpen()) {
        last.bytes.reset();
        last.tape.StartRecording(file);
        return last.tape;
    }
    const bool vouched = last.bytes && SurelyUnchanged(stamp, last.stamp);
    last.stamp = stamp;
    if (vouched) {
        last.tape.StartReplay();
        replaying = true;
        return last.tape;
    }
    last.reading.clear();
    file.ReadRest(last.reading);
    if (last.bytes == last.reading) {
        last.tape.StartReplay();
        replaying = true;
        return last.tape;
    }
    if (!last.bytes)
        last.bytes.emplace();
    last.bytes->swap(last.reading);
    last.tape.StartRecording(text.emplace(*last.bytes));
    return last.tape;
}

} // namespace

int ProvinceDatabase::ReligionFromWord(const char* word)
{
    for (const CReligionWord& entry : kReligionWords) {
        if (AsciiEqualNoCase(entry.word, word))
            return entry.code;
    }
    return kOtherReligion;
}

bool ProvinceDatabase::Load()
{
    // A record keeps the decorations its row asks for again; those made anew
    // read their pictures (and the placeholder picture every new sprite
    // starts with) from disk once.
    const CImageCacheHold keepPictures;
    CDecorationsByRecord& earlier = LastRead().earlierDecorations;
    earlier.resize(kProvinceCount);
    for (int id = 0; id < kProvinceCount; ++id) {
        if (CProvince* province = GetProvince(id)) {
            earlier[static_cast<std::size_t>(id)].swap(province->sprites);
            province->ResetScenarioState();
            province->ClearDatabaseFields();
        }
    }
    const std::string path = ResolveDataPath(kFileName);
    const std::optional<CFileStamp> stamp = CFileStamp::Of(path.c_str()); // before the file is read
    CCsvFile file(path.c_str());
    std::optional<CCsvFile> text;
    bool replaying = false;
    CCsvTape& rows = PrepareTape(file, stamp, text, replaying);
    CLastRows& last = LastRead().rows;
    bool complete = false;
    if (replaying && last.kept && !DebugTraceEnabled() && BoxesUnchanged(last)) {
        ApplyLastRows(last, earlier);
        complete = last.complete;
    } else if (file.IsOpen()) {
        complete = ReadRows(rows, last, earlier);
        last.complete = complete;
        last.kept = true;
    } else {
        last.kept = false;
    }
    if (!complete)
        DebugTrace("province database: missing or shorter than 1615 rows");
    for (CDecorations& left : earlier)
        left.clear(); // while the hold lives, as the reset would have

    GetProvince(0)->visible = false;
    GetProvince(0)->SetColour(0);
    GetProvince(0)->SetFullBright(false);
    for (const CExtraRecord& extra : kExtraRecords) {
        CProvince* record = GetProvince(extra.id);
        record->SetColour(extra.colour);
        record->SetFullBright(extra.fullBright);
        record->SetIdentifier(CIdentifier{kProvinceIdentifierType, extra.id});
    }

    // The lists are rebuilt from the adjacency table; emptied first so that
    // a missing table cannot leave the straits of an earlier load behind.
    for (int id = 0; id < kProvinceRecordCount; ++id)
        GetProvince(id)->AllocateNeighbours(0, 0);
    // A broken adjacency table was already refused when the map loaded.
    static_cast<void>(LoadNeighbours());
    for (const auto& strait : kStraits) {
        GetProvince(strait[0])->InsertLandNeighbour({static_cast<std::uint32_t>(strait[1]), kStraitCrossing, 0});
        GetProvince(strait[1])->InsertLandNeighbour({static_cast<std::uint32_t>(strait[0]), kStraitCrossing, 0});
    }
    return complete;
}
