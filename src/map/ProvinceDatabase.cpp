#include "map/ProvinceDatabase.h"

#include "data/CsvFile.h"
#include "data/CsvTape.h"
#include "data/CultureTable.h"
#include "data/GoodsTable.h"
#include "graphics/ImageCache.h"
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

#include <optional>
#include <string>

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

// Fills record r from one row; false when the file ended before the row did.
bool ReadRow(CCsvTape& tape, CProvince& province)
{
    CRowReader row(tape);
    const int id = row.Int();
    if (!row.Alive())
        return false; // the file ended before this row: the record keeps its reset state
    if (!IsProvinceId(id)) {
        DebugTraceF("province database: row id %d is not a province id; the row is passed over", id);
        row.SkipRestOfLine();
        return row.Alive();
    }
    province.id = id;
    province.SetIdentifier(CIdentifier{kProvinceIdentifierType, id});
    province.SetName(row.Text());
    row.Text(); // not used
    province.religion = province.defaultReligion = row.Code(ProvinceDatabase::ReligionFromWord);
    province.culture = province.defaultCulture = row.Code(CultureIndex);
    province.column6 = row.Int();
    province.column7 = row.Int();
    province.column8 = row.Int();
    province.column9 = row.Int();
    province.column10 = row.Int();
    province.column11 = row.Int() == 1;
    province.manpower = province.defaultManpower = row.Int();
    province.income = province.defaultIncome = row.Int();
    int terrain = row.Int();
    if (!IsTerrainCode(terrain)) {
        DebugTraceF("province database: terrain %d of province %d is not a terrain code; 0 is used", terrain, id);
        terrain = 0;
    }
    province.terrain = province.defaultTerrain = terrain;
    province.column15 = row.Int() == 1;
    province.mine = province.defaultMine = row.Int();
    province.goods = province.defaultGoods = row.Code(GoodsFromWord);
    province.column18 = row.Int() == 1;
    province.column19 = row.Int();
    province.wilderness = row.Int();
    province.natives = province.defaultNatives = row.Int();
    province.ferocity = row.Float();
    province.efficiency = row.Float();
    province.negotiation = row.Int();
    province.tolerance = row.Int();

    ReadPosition(row, province, province.centre, true);
    ReadPosition(row, province, province.armyPosition, true);
    ReadPosition(row, province, province.fleetPosition, false);
    int port[2];
    port[0] = row.Int();
    port[1] = row.Int();
    const bool portGiven = port[0] != 0 || port[1] != 0;
    province.portPosition[0] = port[0];
    province.portPosition[1] = port[1];
    if (!portGiven) {
        const int* box = province.boundingBox;
        province.portPosition[0] = (box[2] - box[0]) / 2 + box[0];
        province.portPosition[1] = (box[3] - box[1]) / 2 + box[1];
    }
    province.portSeaZone = row.Int();
    if (province.portSeaZone != 0 && !portGiven)
        DebugTraceF("Missing coordinates for port in %d (%s)  Seazone should be in %d\n", id, province.name,
                    province.portSeaZone);
    province.armyPositionCopy[0] = province.armyPosition[0];
    province.armyPositionCopy[1] = province.armyPosition[1];

    province.ClearDecorations();
    for (int i = 0; i < kDecorationCount; ++i) {
        const int a = row.Int();
        const int b = row.Int();
        const int c = row.Int();
        if (a >= 0)
            province.AddDecoration(a, b, c);
    }

    province.area = row.Code(FindArea);
    province.region = row.Code(FindRegion);
    province.continent = row.Code(FindContinent);
    province.SetDatabaseCityName(row.Text());
    for (int& linked : province.linkedProvinces)
        linked = row.Int();
    row.SkipRestOfLine();
    return row.Alive();
}

// The bytes of the file last read and what its rows asked of it. Every Open
// loads the database again; a file whose bytes have not changed since gives
// its answers from the tape instead of being parsed again.
struct CLastRead {
    std::optional<std::string> bytes;
    std::optional<CFileStamp> stamp; // taken right before the bytes were read
    CCsvTape tape;
    std::string reading; // this load's bytes, kept with their room for the next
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
CCsvTape& PrepareTape(CCsvFile& file, const std::optional<CFileStamp>& stamp, std::optional<CCsvFile>& text)
{
    CLastRead& last = LastRead();
    if (!file.IsOpen()) {
        last.bytes.reset();
        last.tape.StartRecording(file);
        return last.tape;
    }
    const bool vouched = last.bytes && SurelyUnchanged(stamp, last.stamp);
    last.stamp = stamp;
    if (vouched) {
        last.tape.StartReplay();
        return last.tape;
    }
    last.reading.clear();
    file.ReadRest(last.reading);
    if (last.bytes == last.reading) {
        last.tape.StartReplay();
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
    // Every decoration is made again from the rows; their pictures (and the
    // placeholder picture every new sprite starts with) are read from disk
    // once.
    const CImageCacheHold keepPictures;
    for (int id = 0; id < kProvinceCount; ++id) {
        if (CProvince* province = GetProvince(id)) {
            province->ResetScenarioState();
            province->ClearDatabaseFields();
        }
    }
    const std::string path = ResolveDataPath(kFileName);
    const std::optional<CFileStamp> stamp = CFileStamp::Of(path.c_str()); // before the file is read
    CCsvFile file(path.c_str());
    std::optional<CCsvFile> text;
    CCsvTape& rows = PrepareTape(file, stamp, text);
    bool complete = file.IsOpen() && rows.SkipLines(1);
    for (int id = 0; complete && id < kProvinceCount; ++id) {
        if (!ReadRow(rows, *GetProvince(id)))
            complete = id == kProvinceCount - 1; // the last row may end the file
    }
    if (!complete)
        DebugTrace("province database: missing or shorter than 1615 rows");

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
