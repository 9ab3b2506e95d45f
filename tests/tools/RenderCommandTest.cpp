#include "CommandLine.h"

#include "map/ColourScale.h"
#include "map/MapDisplayFlags.h"
#include "map/MapView.h"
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

TEST_F(RenderCommandTest, WrongCallsAndAMissingMapFail)
{
    EXPECT_EQ(Run({"--mode", "7", "-o", Output()}), kExitUsage);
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
