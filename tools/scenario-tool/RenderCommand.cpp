/*
 * Draws the map off screen and writes it as an RGB PNG, either one view or the whole world
 * stitched from many views. RunRenderCommand parses the options, loads the data, map tables and an
 * optional scenario, and sets the view. A CRenderPass then draws into a headless 16-bit target,
 * whose pixels go through PutPixel to a CPngWriter row by row. The view's zoom and centre are
 * static state of CMapView, so they must be set before a pass runs. Tags are checked only after
 * the country data has loaded, the other options while they are parsed.
 */
#include "CommandLine.h"

#include "data/CountryDatabase.h"
#include "data/CountryTags.h"
#include "graphics/Display.h"
#include "graphics/HeadlessPresentTarget.h"
#include "graphics/ImageBase.h"
#include "map/Map.h"
#include "map/MapDisplayFlags.h"
#include "map/MapGeometry.h"
#include "map/MapLoader.h"
#include "map/MapPass.h"
#include "map/MapModeTable.h"
#include "map/MapModes.h"
#include "map/MapProvinces.h"
#include "map/MapView.h"
#include "map/ProvinceDatabase.h"
#include "map/UnitIcons.h"
#include "base/DataPath.h"
#include "platform/HeadlessPlatform.h"
#include "document/Game.h"
#include "shell/Startup.h"
#include "world/CountryTable.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Bounds the width and height given with --size. The usage message spells out 4096 by hand, so the
// two must change together.
constexpr int kMaxViewSide = 4096;

// The defaults hold for whatever the command line leaves out. An empty tag or scenario and a
// select of 0 mean none. The centre counts only with hasCentre set, because 0,0 is itself a valid
// centre. The two tags are independent: countryTag goes to SetMapMode, unitsTag picks the country
// whose icons are drawn.
struct CRenderOptions {
    std::string dataDirectory = ".";
    std::string scenario;
    std::string output;
    std::string countryTag;
    std::string unitsTag;
    // The editor's map area at its start.
    int width = 608;
    int height = 544;
    int mode = kMapModeTerrain;
    int zoom = 0;
    int select = 0;
    bool hasCentre = false;
    int centreX = 0;
    int centreY = 0;
    bool world = false;
    bool decorations = false;
};

// Takes a decimal number that fills the whole text and lies in low..high, both included. On
// failure value keeps what it had, so a default survives.
bool ParseInt(const std::string& text, int low, int high, int& value)
{
    // strtol reads an empty text as 0 and stops at its terminator, so without this test an empty
    // zoom would pass as 0.
    if (text.empty())
        return false;
    char* end = nullptr;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    // A leftover character refuses the text, as the x in "12x". A number too large for long comes
    // back as the largest long, which is above the limits used here and is refused too.
    if (*end != '\0' || parsed < low || parsed > high)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

// A mode's number or word (see the mode table).
bool ParseMode(const std::string& text, int& mode)
{
    const CMapModeEntry* entry = FindMapModeByWord(text);
    int id = 0;
    // The word is tried first, then the number. The upper limit is the id of the table's last
    // entry, so the table must end with its highest id. An id in range that has no entry still
    // leaves entry null and is refused.
    if (entry == nullptr && ParseInt(text, 1, MapModeTable().back().id, id))
        entry = FindMapMode(id);
    if (entry != nullptr)
        mode = entry->id;
    return entry != nullptr;
}

// "1 terrain, 2 known, ..."
std::string MapModeChoices()
{
    std::string choices;
    for (const CMapModeEntry& mode : MapModeTable())
        choices += (choices.empty() ? "" : ", ") + std::to_string(mode.id) + " " + mode.word;
    return choices;
}

// WxH, each side 1..kMaxViewSide.
bool ParseSize(const std::string& text, int& width, int& height)
{
    // Splits at the first x: "608x544" gives 608 and 544. In "608x544x2" the second part is
    // "544x2", which ParseInt refuses, and a missing side is refused as empty. The width may
    // already be stored when the height fails, so the caller must give up on false.
    const std::size_t x = text.find('x');
    return x != std::string::npos && ParseInt(text.substr(0, x), 1, kMaxViewSide, width) &&
           ParseInt(text.substr(x + 1), 1, kMaxViewSide, height);
}

// Fills options from the arguments and answers false once a usage error is printed, with exitCode
// set. On success exitCode is left alone. An option given twice keeps its last value.
bool ParseRenderOptions(CCommandContext& context, CRenderOptions& options, int& exitCode)
{
    const CToolCommand& command = ToolCommandNamed("render");
    const std::vector<std::string>& args = context.args;
    const auto fail = [&](const std::string& problem) {
        exitCode = UsageError(context.err, &command, problem);
        return false;
    };
    // The options without a value are tested before hasValue, so they may stand last. Past that
    // test args[i + 1] exists, and ++i both reads it and steps over it. A value is taken as it
    // stands, even with a leading minus, which --centre needs.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--world") {
            options.world = true;
        } else if (arg == "--decorations") {
            options.decorations = true;
        } else if (!hasValue) {
            return fail("unknown or incomplete option " + arg);
        } else if (arg == "--data") {
            options.dataDirectory = args[++i];
        } else if (arg == "--scenario") {
            options.scenario = args[++i];
        } else if (arg == "-o") {
            options.output = args[++i];
        } else if (arg == "--country") {
            options.countryTag = args[++i];
        } else if (arg == "--units") {
            options.unitsTag = args[++i];
        } else if (arg == "--mode") {
            if (!ParseMode(args[++i], options.mode))
                return fail("the mode must be one of " + MapModeChoices());
        } else if (arg == "--zoom") {
            if (!ParseInt(args[++i], 0, 2, options.zoom))
                return fail("the zoom must be 0 to 2");
        } else if (arg == "--select") {
            if (!ParseInt(args[++i], 1, kLastMapProvince, options.select))
                return fail("the province to select must be 1 to 1614");
        } else if (arg == "--size") {
            if (!ParseSize(args[++i], options.width, options.height))
                return fail("the size must be WxH, each side 1 to 4096");
        } else if (arg == "--centre") {
            const std::string& value = args[++i];
            const std::size_t comma = value.find(',');
            // The centre may lie up to one world's size outside the map on either side. Both parts
            // must be whole numbers, so a second comma is refused by ParseInt.
            if (comma == std::string::npos ||
                !ParseInt(value.substr(0, comma), -WORLD_WIDTH, 2 * WORLD_WIDTH, options.centreX) ||
                !ParseInt(value.substr(comma + 1), -WORLD_HEIGHT, 2 * WORLD_HEIGHT, options.centreY))
                return fail("the centre must be X,Y in world pixels");
            options.hasCentre = true;
        } else {
            return fail("unknown or incomplete option " + arg);
        }
    }
    if (options.output.empty())
        return fail("no output file (-o OUT.png)");
    return true;
}

// The country id of a tag given on the command line, 0 when none was given;
// false for a tag that names no country.
bool LookUpTag(const std::string& tag, int& id)
{
    id = tag.empty() ? 0 : TagToCountryId(tag.c_str());
    return tag.empty() || id != 0;
}

// An RGB picture written row by row.
class CPngWriter {
public:
    // Opens the file and writes the PNG header. A failure at any step leaves good false and
    // whatever was made so far to the destructor; callers learn of it from Good, WriteRow or
    // Finish. With no error handlers given, libpng reports an error by jumping to the setjmp
    // point.
    CPngWriter(const std::string& path, int width, int height)
    {
        file = std::fopen(path.c_str(), "wb");
        if (file == nullptr)
            return;
        png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        info = png != nullptr ? png_create_info_struct(png) : nullptr;
        if (info == nullptr)
            return;
        if (setjmp(png_jmpbuf(png)) != 0)
            return;
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        good = true;
    }
    // Cleans up after a failure or an early return. After Finish has reached its end both pointers
    // are null and nothing is released twice.
    ~CPngWriter()
    {
        if (png != nullptr)
            png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
        if (file != nullptr)
            std::fclose(file);
    }
    CPngWriter(const CPngWriter&) = delete;
    CPngWriter& operator=(const CPngWriter&) = delete;

    bool Good() const { return good; }

    // Takes one row of width * 3 bytes, top row first; the rows must add up to the height in the
    // header. After a failure each further call answers false.
    bool WriteRow(std::vector<png_byte>& row)
    {
        if (!good)
            return false;
        // The jump point has to be set again in every method that calls libpng, because one set in
        // a function that has returned can no longer be jumped to.
        if (setjmp(png_jmpbuf(png)) != 0)
            return good = false;
        png_write_row(png, row.data());
        return true;
    }

    // Ends the picture and closes the file; call it once, after the last row.
    bool Finish()
    {
        if (!good)
            return false;
        if (setjmp(png_jmpbuf(png)) != 0)
            return good = false;
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        png = nullptr;
        info = nullptr;
        // Buffered bytes may reach the disk only now, so a full disk can first show up here. The
        // result of fclose therefore decides whether the picture counts as written.
        const bool closed = std::fclose(file) == 0;
        file = nullptr;
        return closed;
    }

private:
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    bool good = false;
};

// A 5-6-5 pixel as 8-bit components.
void PutPixel(std::uint16_t pixel, png_byte* rgb)
{
    // Scales 0..31 and 0..63 to 0..255, adding about half the divisor to round to nearest. Pixel
    // 0x8410 splits into 16, 32, 16: (16 * 255 + 15) / 31 is 132 and (32 * 255 + 31) / 63 is 130.
    // Full components give exactly 255.
    const int r = (pixel >> 11) & 31;
    const int g = (pixel >> 5) & 63;
    const int b = pixel & 31;
    rgb[0] = static_cast<png_byte>((r * 255 + 15) / 31);
    rgb[1] = static_cast<png_byte>((g * 255 + 31) / 63);
    rgb[2] = static_cast<png_byte>((b * 255 + 15) / 31);
}

// One pass of the editor's loop: the map's layers, the unit icons of one
// country when they are asked for (as the units page has them drawn), then
// the picture shown.
struct CRenderPass {
    CMap& map;
    CUnitIcons* icons = nullptr;
    int unitsCountry = 0;

    void Run() const
    {
        // The order matters: the icons are drawn after the layers so that they lie over the map,
        // and the frame is read from the target only after Present.
        DrawMapLayers(map);
        if (icons != nullptr)
            icons->Draw(unitsCountry);
        CDisplay::Present();
    }
};

std::uint16_t ShownPixel(const CHeadlessPresentTarget& target, int x, int y)
{
    return target.FramePixel(x, y);
}

// Writes the frame last presented, so a pass must have run before.
bool WriteView(const CHeadlessPresentTarget& target, const std::string& path)
{
    CPngWriter writer(path, target.Width(), target.Height());
    std::vector<png_byte> row(static_cast<std::size_t>(target.Width()) * 3);
    for (int y = 0; y < target.Height(); ++y) {
        for (int x = 0; x < target.Width(); ++x)
            PutPixel(ShownPixel(target, x, y), &row[static_cast<std::size_t>(x) * 3]);
        if (!writer.WriteRow(row))
            return false;
    }
    return writer.Finish();
}

// The whole world at the current zoom, one strip of view heights at a time:
// the view steps across the world and each view's part of it is copied out.
// The view is whole tiles on each side, so that each step's origin lies on
// the tile grid and the last strip's view can reach the world's bottom.
bool WriteWorld(const CRenderPass& pass, const CHeadlessPresentTarget& target, const std::string& path)
{
    const int zoom = CMapView::Zoom();
    const int width = WORLD_WIDTH >> zoom;
    const int height = WORLD_HEIGHT >> zoom;
    const int viewWidth = target.Width();
    const int viewHeight = target.Height();
    CPngWriter writer(path, width, height);
    // Checked before any drawing, so an output that cannot be opened costs no passes.
    if (!writer.Good())
        return false;
    // PNG rows run the full width of the world, so none can be written until every view across it
    // has been drawn. One strip is held at a time instead of the whole picture.
    std::vector<png_byte> strip(static_cast<std::size_t>(width) * viewHeight * 3);
    for (int top = 0; top < height; top += viewHeight) {
        const int rows = std::min(viewHeight, height - top);
        for (int left = 0; left < width; left += viewWidth) {
            const int columns = std::min(viewWidth, width - left);
            // left and top count picture pixels, the centre is in world pixels, hence the shift.
            // With a view 608 wide at zoom 1, the first centre is 304 << 1 = 608 across.
            CMapView::SetViewCentre((left + viewWidth / 2) << zoom, (top + viewHeight / 2) << zoom);
            MarkMapDirty();
            pass.Run();
            // The view stops at the world's bottom, so the last strip's view
            // may begin higher than the strip.
            const CPoint origin = CMapView::ViewOrigin();
            // How far into the view this part of the strip begins, in picture pixels. If at zoom 1
            // the view starts 64 world pixels above the strip, dy is 64 >> 1 = 32, and row 0 of
            // the strip is read from row 32 of the view. A position outside the view becomes
            // black.
            const int dx = ((left << zoom) - origin.x) >> zoom;
            const int dy = ((top << zoom) - origin.y) >> zoom;
            for (int y = 0; y < rows; ++y) {
                for (int x = 0; x < columns; ++x) {
                    const int sx = x + dx;
                    const int sy = y + dy;
                    const std::uint16_t pixel =
                        sx >= 0 && sx < viewWidth && sy >= 0 && sy < viewHeight ? ShownPixel(target, sx, sy) : 0;
                    PutPixel(pixel, &strip[(static_cast<std::size_t>(y) * width + left + x) * 3]);
                }
            }
        }
        for (int y = 0; y < rows; ++y) {
            std::vector<png_byte> row(strip.begin() + static_cast<std::ptrdiff_t>(y) * width * 3,
                                      strip.begin() + static_cast<std::ptrdiff_t>(y + 1) * width * 3);
            if (!writer.WriteRow(row))
                return false;
        }
    }
    return writer.Finish();
}

} // namespace

int RunRenderCommand(CCommandContext& context)
{
    CRenderOptions options;
    int exitCode = kExitOk;
    if (!ParseRenderOptions(context, options, exitCode))
        return exitCode;

    CHeadlessPlatform platform(context.err);
    CPlatformScope scope(platform);
    std::error_code error;
    // Made absolute before the data directory is set, so a relative name counts from the directory
    // the command was started in.
    const std::string output = std::filesystem::absolute(options.output, error).string();

    SetDataDirectory(options.dataDirectory);
    LoadStartupData();
    LoadCountryDatabase();
    int country = 0;
    int unitsCountry = 0;
    const std::string* unknownTag = nullptr;
    if (!LookUpTag(options.countryTag, country))
        unknownTag = &options.countryTag;
    else if (!LookUpTag(options.unitsTag, unitsCountry))
        unknownTag = &options.unitsTag;
    // From LoadStartupData on, every way out has to call ReleaseStartupData.
    if (unknownTag != nullptr) {
        ReleaseStartupData();
        return UsageError(context.err, &ToolCommandNamed("render"), "unknown country tag " + *unknownTag);
    }

    // The 5-6-5 format must match the bit split in PutPixel.
    CHeadlessPresentTarget target(CHeadlessPresentTarget::Format565());
    CDisplay display(&target);
    // The world is cut into views of whole tiles (see WriteWorld).
    const int width = options.world ? std::max(kTileSize, options.width & ~(kTileSize - 1)) : options.width;
    // Clearing the low bits rounds down to whole tiles, which needs kTileSize to be a power of
    // two. With a tile of 32, 100 would become 96, and 20 would become 0, which max raises to one
    // tile.
    const int height = options.world ? std::max(kTileSize, options.height & ~(kTileSize - 1)) : options.height;
    if (!CDisplay::SetDisplayMode(width, height, 16, true)) {
        std::fputs("scenario-tool: the display could not be set up\n", context.err);
        ReleaseStartupData();
        return kExitFailure;
    }
    if (const CResult loaded = CMap::LoadTables(); !loaded) {
        std::fprintf(context.err, "scenario-tool: the map could not be loaded: %s\n", loaded.Message().c_str());
        ReleaseStartupData();
        return kExitFailure;
    }
    // As the editor starts: the provinces take their database defaults once
    // the tables are read. Without the database every province stays an
    // empty record, which still draws.
    if (!ProvinceDatabase::Load())
        std::fputs("scenario-tool: warning: db\\province.csv is missing or short; provinces without a row keep "
                   "empty records\n",
                   context.err);
    // A scenario that cannot be opened draws nothing and writes nothing.
    CGame game;
    // With the map tables loaded, leaving now takes ReleaseMap as well, before ReleaseStartupData.
    if (!options.scenario.empty() && !game.OpenScenario(options.scenario)) {
        ReportCannotOpen(context.err, options.scenario);
        ReleaseMap();
        ReleaseStartupData();
        return kExitFailure;
    }

    // As in the editor, a country without a record has no icons; say so,
    // since the picture alone cannot.
    if (unitsCountry != 0 && GetCountry(unitsCountry) == nullptr)
        std::fprintf(context.err, "scenario-tool: warning: %s has no country record; no unit icons are drawn\n",
                     options.unitsTag.c_str());

    CMap map;
    CMapView::SetZoom(options.zoom);
    // With --world this centre does not last: WriteWorld sets its own before each pass.
    if (options.hasCentre)
        CMapView::SetViewCentre(options.centreX, options.centreY);
    if (options.select != 0)
        CMapView::SelectProvince(options.select);
    SetMapMode(country, options.mode);
    // The editor hides every province's landscape pictures from the moment
    // the province database loads; showing them lets a modder check where
    // the database puts them.
    if (options.decorations)
        for (int id = 1; id <= kLastMapProvince; ++id)
            MapProvinces().SetVisible(id, true);

    std::unique_ptr<CUnitIcons> icons;
    if (unitsCountry != 0)
        icons = std::make_unique<CUnitIcons>();
    // The pass holds a bare pointer to the icons and a reference to the map, so both must live
    // until the last Run.
    const CRenderPass pass{map, icons.get(), unitsCountry};
    bool written = false;
    if (options.world) {
        written = WriteWorld(pass, target, output);
    } else {
        pass.Run();
        written = WriteView(target, output);
    }
    // The icons go first, then the map, then the startup data. The result is looked at only
    // afterwards, so success and failure share the same clean-up.
    icons.reset();
    ReleaseMap();
    ReleaseStartupData();
    if (!written) {
        std::fprintf(context.err, "scenario-tool: could not write %s\n", options.output.c_str());
        return kExitFailure;
    }
    return kExitOk;
}
