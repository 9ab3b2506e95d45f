#include "CommandLine.h"

#include "data/ColourCodes.h"
#include "data/CountryDatabase.h"
#include "map/ColourScale.h"
#include "map/MapDisplayFlags.h"
#include "map/MapModes.h"
#include "map/MapView.h"
#include "map/ModePalette.h"
#include "graphics/Rect.h"
#include "support/BmpBuilder.h"
#include "support/GraphicsFixture.h"
#include "support/MapFixture.h"

#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <string>
#include <vector>

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<png_byte> rgb;

    std::array<int, 3> At(int x, int y) const
    {
        const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
        return {rgb[at], rgb[at + 1], rgb[at + 2]};
    }
};

Picture ReadPng(const std::string& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Picture picture;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0)
        return picture;
    image.format = PNG_FORMAT_RGB;
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) == 0)
        return Picture{};
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    return picture;
}

// A colour as it comes out of a 5-6-5 pixel.
std::array<int, 3> Through565(double r, double g, double b)
{
    const int r5 = static_cast<int>(r) >> 3;
    const int g6 = static_cast<int>(g) >> 2;
    const int b5 = static_cast<int>(b) >> 3;
    return {(r5 * 255 + 15) / 31, (g6 * 255 + 31) / 63, (b5 * 255 + 15) / 31};
}

class RenderCommandTest : public CGraphicsTest {
protected:
    void TearDown() override
    {
        CMapView::Reset();
        SetMapDisplayFlags(0);
        ResetCountryDatabase();
        CGraphicsTest::TearDown();
    }

    int Run(std::vector<std::string> args)
    {
        args.insert(args.begin(), {"scenario-tool", "render", "--data", dir.Path()});
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        std::FILE* sink = std::tmpfile();
        const int status = RunScenarioTool(static_cast<int>(argv.size()), argv.data(), sink, sink);
        std::fclose(sink);
        return status;
    }

    std::string Output() const { return dir.Path() + "/out.png"; }

    void WriteWorld()
    {
        CMapFixture fixture;
        // Province 7 (terrain 0: scale 2) everywhere with light 20: offset 15
        // puts it at row 52 of the colour table, the scale's second stop.
        fixture.defaultTile = OneProvinceTile(7, 20);
        fixture.Write(dir);
    }

    // Scale 2's second stop of the plain colour scales: (12, 13, 14).
    static std::array<int, 3> Land()
    {
        return Through565(ColourScaleComponent(12), ColourScaleComponent(13), ColourScaleComponent(14));
    }
};

TEST_F(RenderCommandTest, RendersTheViewAsTheEditorShowsIt)
{
    WriteWorld();
    ASSERT_EQ(Run({"-o", Output()}), 0);
    const Picture view = ReadPng(Output());
    ASSERT_EQ(view.width, 608);
    ASSERT_EQ(view.height, 544);
    for (int y : {0, 271, 543})
        for (int x : {0, 303, 607})
            EXPECT_EQ(view.At(x, y), Land()) << x << "," << y;

    // The view stops at the world's top: centred on the top row, it shows
    // what it shows centred half a view lower.
    ASSERT_EQ(Run({"--centre", "100,0", "--zoom", "1", "-o", Output()}), 0);
    const Picture top = ReadPng(Output());
    ASSERT_EQ(Run({"--centre", "100,544", "--zoom", "1", "-o", Output()}), 0);
    EXPECT_EQ(top.rgb, ReadPng(Output()).rgb);
    EXPECT_EQ(top.At(10, 543), Land());

    // The selected province is drawn further along its scale.
    ASSERT_EQ(Run({"--select", "7", "-o", Output()}), 0);
    EXPECT_NE(ReadPng(Output()).At(300, 300), Land());
}

TEST_F(RenderCommandTest, TheSizeOptionSizesTheViewAndIsCheckedFirst)
{
    WriteWorld();
    ASSERT_EQ(Run({"--size", "333x217", "-o", Output()}), 0);
    const Picture view = ReadPng(Output());
    ASSERT_EQ(view.width, 333);
    ASSERT_EQ(view.height, 217);
    for (int y : {0, 216})
        for (int x : {0, 331, 332})
            EXPECT_EQ(view.At(x, y), Land()) << x << "," << y;

    // Taller than the world at zoom 2 (1824 rows): the outside colour, the
    // cream at row 4 of scale 0, below it.
    ASSERT_EQ(Run({"--size", "64x1900", "--zoom", "2", "-o", Output()}), 0);
    const Picture tall = ReadPng(Output());
    ASSERT_EQ(tall.height, 1900);
    EXPECT_EQ(tall.At(10, 1700), Land());
    EXPECT_EQ(tall.At(10, 1824), Through565(255, 245, 220));
    EXPECT_EQ(tall.At(63, 1899), Through565(255, 245, 220));

    for (const char* size : {"333", "333x", "x217", "0x10", "10x0", "4097x10", "10x4097", "12x-3", "12X3", "1x2x3"})
        EXPECT_EQ(Run({"--size", size, "-o", Output()}), kExitUsage) << size;
    EXPECT_EQ(Run({"--size", "4096x1", "-o", Output()}), 0);
    EXPECT_EQ(ReadPng(Output()).width, 4096);
}

TEST_F(RenderCommandTest, RendersTheWholeWorld)
{
    WriteWorld();
    ASSERT_EQ(Run({"--world", "--zoom", "2", "-o", Output()}), 0);
    const Picture world = ReadPng(Output());
    ASSERT_EQ(world.width, WORLD_WIDTH / 4);
    ASSERT_EQ(world.height, WORLD_HEIGHT / 4);
    // Away from the world's edges, where the shade and the light below the
    // world lighten and darken the picture; across the joins of the views.
    for (int y : {100, 543, 544, 900, 1700})
        for (int x : {5, 607, 608, 2000, 4730})
            EXPECT_EQ(world.At(x, y), Land()) << x << "," << y;
    // The last row leans towards the light below the world, as in the editor.
    EXPECT_NE(world.At(2000, world.height - 1), Land());

    // Views of another size, no whole number of tiles, cut it up as well.
    ASSERT_EQ(Run({"--world", "--zoom", "2", "--size", "700x333", "-o", Output()}), 0);
    EXPECT_EQ(ReadPng(Output()).rgb, world.rgb);
}

// Province 7 (land, under every pixel) has its army position at the view's
// centre and its fleet position 100 east and 50 south of it. SWE has two
// armies and a fleet there; the army picture is a red 4 x 4 square, the
// fleet picture a blue 6 x 4 one.
TEST_F(RenderCommandTest, TheUnitsOfACountryAreDrawnOverTheMapAndNothingElseChanges)
{
    WriteWorld();
    std::string database = "header;\n";
    for (int id = 0; id < 1615; ++id) {
        const std::string positions = id == 7 ? "11000;2300;11100;2350;" : "0;0;0;0;";
        database += std::to_string(id) + ";P;x;exotic;none;0;0;0;0;0;0;0;0;0;0;0;GRAI;0;0;0;0;0;0;0;0;0;0;" +
                    positions + "0;0;0;-1;0;0;-1;0;0;-1;0;0;-1;0;0;-;-;-;#N/A;0;0;0;\n";
    }
    dir.Write("db/province.csv", database);
    dir.Write("gfx/infantry.bmp", Bmp8(4, 4, std::vector<std::uint8_t>(16, 2)));
    dir.Write("gfx/boat.bmp", Bmp8(6, 4, std::vector<std::uint8_t>(24, 4)));
    const std::string scenario = dir.Write("units.scn", "country = {\n"
                                                        "\ttag = SWE\n"
                                                        "\tlandunit = { name = \"A\" location = 7 infantry = 10 }\n"
                                                        "\tlandunit = { name = \"B\" location = 7 infantry = 10 }\n"
                                                        "\tnavalunit = { name = \"F\" location = 7 warships = 1 }\n"
                                                        "}\n");

    ASSERT_EQ(Run({"--scenario", scenario, "-o", Output()}), kExitOk);
    const Picture plain = ReadPng(Output());
    ASSERT_EQ(Run({"--scenario", scenario, "--units", "SWE", "-o", Output()}), kExitOk);
    const Picture icons = ReadPng(Output());
    ASSERT_EQ(icons.width, 608);
    ASSERT_EQ(icons.height, 544);

    // The view's top-left corner shows world (10688, 2016). Each picture is
    // placed by its centre (2, 2) or (3, 2), at an even column.
    const std::array<int, 3> red = {255, 0, 0};
    const std::array<int, 3> blue = {0, 0, 255};
    const struct {
        CRect box;
        std::array<int, 3> colour;
    } expected[] = {
        {{290, 282, 294, 286}, red},  // A at (10980, 2300)
        {{294, 287, 298, 291}, red},  // B, second in 7: (10985, 2305), drawn from column 294
        {{398, 342, 404, 346}, blue}, // F, third in 7, from the fleet position: (11090, 2360)
    };
    int iconPixels = 0;
    for (int y = 0; y < 544; ++y) {
        for (int x = 0; x < 608; ++x) {
            std::array<int, 3> want = plain.At(x, y);
            for (const auto& icon : expected) {
                if (x >= icon.box.left && x < icon.box.right && y >= icon.box.top && y < icon.box.bottom) {
                    want = icon.colour;
                    ++iconPixels;
                }
            }
            ASSERT_EQ(icons.At(x, y), want) << x << "," << y;
        }
    }
    EXPECT_EQ(iconPixels, 16 + 24 + 16);
    EXPECT_EQ(plain.At(291, 283), Land());

    // A country with no record in the scenario has no icons.
    ASSERT_EQ(Run({"--scenario", scenario, "--units", "DAN", "-o", Output()}), kExitOk);
    EXPECT_EQ(ReadPng(Output()).rgb, plain.rgb);
    EXPECT_EQ(Run({"--scenario", scenario, "--units", "QQQ", "-o", Output()}), kExitUsage);
}

// A row of the province database: the province's religion and culture words,
// its terrain and the centre its centre of trade is found by.
std::string ProvinceRow(int id, const char* religion, const char* culture, int terrain, int centreX)
{
    return std::to_string(id) + ";P" + std::to_string(id) + ";x;" + religion + ";" + culture + ";0;0;0;0;0;0;0;0;" +
           std::to_string(terrain) + ";0;0;GRAI;0;0;0;0;0;0;0;0;" + std::to_string(centreX) +
           ";2250;0;0;0;0;0;0;0;-1;0;0;-1;0;0;-1;0;0;-1;0;0;-;-;-;#N/A;0;0;0;\n";
}

// Province 7 is everywhere but in four tiles side by side in the middle of
// the start view: 8, 9, 10 (water) and 11 (land of nobody's), each bordering
// the next, and 7 borders 8, 9 and 11. ENG owns 7, FRA 8 and SWE 9; ENG and
// FRA both are red first in the country database. 7 and 8 are catholic, 9
// protestant; 7 is french, 8 and 9 german, 11 of no culture. The centres of
// trade sit in 8 and 9, and 7 lies nearer 8.
class WholeWorldRenderTest : public RenderCommandTest {
protected:
    void SetUp() override
    {
        RenderCommandTest::SetUp();
        CMapFixture fixture;
        fixture.defaultTile = OneProvinceTile(7, 20);
        for (int i = 0; i < 4; ++i)
            fixture.tiles[{0, 340 + i, 70}] = OneProvinceTile(static_cast<std::uint16_t>(8 + i), 20);
        for (const auto& [a, b] : {std::pair{7, 8}, {8, 9}, {9, 10}, {10, 11}, {7, 9}, {7, 11}}) {
            fixture.neighbours[static_cast<std::size_t>(a)].push_back({static_cast<std::uint32_t>(b), 0, 0});
            fixture.neighbours[static_cast<std::size_t>(b)].push_back({static_cast<std::uint32_t>(a), 0, 0});
        }
        fixture.Write(dir);
        std::string provinces = "header;\n";
        for (int id = 0; id < 1615; ++id) {
            if (id == 7)
                provinces += ProvinceRow(id, "catholic", "french", 0, 10800);
            else if (id == 8 || id == 9)
                provinces += ProvinceRow(id, id == 8 ? "catholic" : "protestant", "german", 0, 10900 + 32 * (id - 8));
            else
                provinces += ProvinceRow(id, "catholic", "none", id == 10 ? 5 : 0, 0);
        }
        dir.Write("db/province.csv", provinces);
        dir.Write("db/country.csv", "Tag;A;B;Group;C1;C2;C3;C4;P0;P1;P2;P3;P4;P5;P6;P7;X;\n"
                                    "ENG;Red;White;latin;ENG;ENG;ENG;ENG;5;5;5;5;5;5;5;5;0;\n"
                                    "FRA;Red;Blue;latin;FRA;FRA;FRA;FRA;5;5;5;5;5;5;5;5;0;\n"
                                    "SWE;Green;Blue;latin;SWE;SWE;SWE;SWE;5;5;5;5;5;5;5;5;0;\n"
                                    "END;\n");
        scenario = dir.Write("world.scn", "cot = { location = 8 }\ncot = { location = 9 }\n"
                                          "country = { tag = ENG ownedprovinces = { 7 } }\n"
                                          "country = { tag = FRA ownedprovinces = { 8 } }\n"
                                          "country = { tag = SWE ownedprovinces = { 9 } }\n");
    }

    // The picture of a mode of the scenario; the colour table stays as the
    // run built it.
    Picture Render(const std::string& mode, const std::string& country = {})
    {
        std::vector<std::string> args = {"--scenario", scenario, "--mode", mode, "-o", Output()};
        if (!country.empty())
            args.insert(args.end(), {"--country", country});
        EXPECT_EQ(Run(args), kExitOk) << mode;
        return ReadPng(Output());
    }

    // Flat land of light 20 in a scale: row 52 of the colour table, as a
    // picture shows it.
    static std::array<int, 3> Flat(int scale)
    {
        const std::uint16_t pixel = ColourTableEntry(52, scale);
        const int r = (pixel >> 11) & 31;
        const int g = (pixel >> 5) & 63;
        const int b = pixel & 31;
        return {(r * 255 + 15) / 31, (g * 255 + 31) / 63, (b * 255 + 15) / 31};
    }
    static std::array<int, 3> Named(const char* colour) { return Flat(ModeColourScaleIndex(ColourCode(colour))); }

    // The middles of the tiles of 7 and of 8 to 11 on the screen.
    static std::array<int, 3> At(const Picture& picture, int province)
    {
        return province == 7 ? picture.At(100, 100) : picture.At(208 + 32 * (province - 8), 240);
    }

    std::string scenario;
};

TEST_F(WholeWorldRenderTest, PoliticalShowsEachOwnersColourUnlikeItsNeighboursAndUnownedLandNeutral)
{
    const Picture terrain = Render("1");
    const Picture political = Render("6");
    EXPECT_EQ(At(political, 7), Named("Red"));
    EXPECT_EQ(At(political, 8), Named("Blue")); // red is taken by its neighbour ENG
    EXPECT_EQ(At(political, 9), Named("Green"));
    EXPECT_EQ(At(political, 11), Flat(kNeutralScale));
    EXPECT_EQ(At(political, 10), At(terrain, 10));
    EXPECT_NE(At(political, 11), At(terrain, 11));
    EXPECT_EQ(Render("Political").rgb, political.rgb);

    // FRA's provinces keep their colour, the others' land fades; water stays.
    const Picture marked = Render("political", "FRA");
    EXPECT_EQ(At(marked, 8), Named("Blue"));
    for (const int other : {7, 9, 11})
        EXPECT_NE(At(marked, other), At(political, other)) << other;
    EXPECT_EQ(At(marked, 10), At(terrain, 10));
}

TEST_F(WholeWorldRenderTest, ReligionCultureAndTradeColourByTheProvincesOwnValue)
{
    const Picture terrain = Render("terrain");
    struct Case {
        const char* mode;
        std::vector<int> alike;   // provinces of one value
        std::vector<int> unlike;  // bordering provinces of two values
        bool neutral11;           // 11 shows no value
    };
    const Case cases[] = {
        {"religion", {7, 8}, {8, 9}, false},
        {"culture", {8, 9}, {7, 8}, true},
        {"trade", {7, 8}, {8, 9}, true},
    };
    for (const Case& c : cases) {
        const Picture picture = Render(c.mode);
        EXPECT_EQ(At(picture, c.alike[0]), At(picture, c.alike[1])) << c.mode;
        EXPECT_NE(At(picture, c.unlike[0]), At(picture, c.unlike[1])) << c.mode;
        EXPECT_EQ(At(picture, 11) == Flat(kNeutralScale), c.neutral11) << c.mode;
        EXPECT_EQ(At(picture, 10), At(terrain, 10)) << c.mode;
    }
    EXPECT_EQ(At(Render("7"), 7), Named("Yellow")); // catholic
}

TEST_F(RenderCommandTest, WrongCallsAndAMissingMapFail)
{
    for (const char* mode : {"0", "10", "politics", "6x", ""})
        EXPECT_EQ(Run({"--mode", mode, "-o", Output()}), kExitUsage) << mode;
    EXPECT_EQ(Run({"--zoom", "3", "-o", Output()}), kExitUsage);
    EXPECT_EQ(Run({"--centre", "12", "-o", Output()}), kExitUsage);
    EXPECT_EQ(Run({"--mode", "1"}), kExitUsage);
    EXPECT_EQ(Run({"-o", Output()}), kExitFailure); // no map tables
    WriteWorld();
    EXPECT_EQ(Run({"--country", "QQQ", "-o", Output()}), kExitUsage);
    EXPECT_EQ(Run({"-o", dir.Path() + "/no/such/folder/out.png"}), kExitFailure);
}

TEST_F(RenderCommandTest, AScenarioThatCannotBeOpenedWritesNothing)
{
    WriteWorld();
    const std::string existing = dir.Write("out.png", "old picture");
    for (const std::string& scenario : {dir.Path() + "/missing.scn", dir.Path()}) {
        EXPECT_EQ(Run({"--scenario", scenario, "-o", Output()}), kExitFailure) << scenario;
        EXPECT_EQ(ReadWholeFile(existing), "old picture");
    }
    // A scenario that opens draws as before.
    const std::string scenario = dir.Write("s.scn", "event = e\n");
    ASSERT_EQ(Run({"--scenario", scenario, "-o", Output()}), kExitOk);
    EXPECT_EQ(ReadPng(Output()).At(300, 300), Land());
}

} // namespace
