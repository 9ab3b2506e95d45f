#include "graphics/Display.h"
#include "graphics/HeadlessPresentTarget.h"
#include "graphics/ImageBase.h"
#include "graphics/Palette.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>

namespace {

constexpr int kScreenWidth = 608;
constexpr int kScreenHeight = 544;

// A display of the editor's size on a headless surface, with a palette of
// distinct colours, for the whole program.
class CBenchDisplay {
public:
    CBenchDisplay() : target(CHeadlessPresentTarget::Format565()), display(&target)
    {
        CDisplay::SetDisplayMode(kScreenWidth, kScreenHeight, 16, true);
        CPalette* palette = CDisplay::DefaultPalette();
        for (int i = 0; i < 256; ++i)
            palette->SetEntry(i, {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                                  static_cast<std::uint8_t>(i * 7), 0});
        RebuildAllPalettes();
    }

    CHeadlessPresentTarget target;
    CDisplay display;
};

CBenchDisplay& Bench()
{
    static CBenchDisplay bench;
    return bench;
}

// An 8-bit picture of random indices: about 1 in 8 transparent and 1 in 16
// shadow, as unit icons and decorations have.
std::unique_ptr<CImageBase> RandomPaletted(int width, int height)
{
    auto image = std::make_unique<CImageBase>(width, height, 8, CImageBase::kMemory);
    std::mt19937 random(42);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned value = random() % 256;
            image->Row(y)[x] = static_cast<std::uint8_t>(value < 32 ? 0 : value < 48 ? 1 : value);
        }
    return image;
}

std::unique_ptr<CImageBase> Random16(int width, int height, bool withKey)
{
    auto image = std::make_unique<CImageBase>(width, height, 16, CImageBase::kMemory);
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            auto pixel = static_cast<std::uint16_t>(random());
            if (withKey ? pixel % 8 == 0 : pixel == CDisplay::ColourKey())
                pixel = withKey ? CDisplay::ColourKey() : 0;
            std::memcpy(image->Row(y) + 2 * x, &pixel, 2);
        }
    image->SetKeyPixelsFlag(image->HasKeyPixels());
    return image;
}

// Reported as items per second: destination pixels written (or passed over)
// per second.
void CountPixels(benchmark::State& state, double pixelsPerIteration)
{
    state.SetItemsProcessed(static_cast<std::int64_t>(pixelsPerIteration * static_cast<double>(state.iterations())));
    state.SetLabel("pixels");
}

// A full-screen 8-bit picture onto the screen image, reduced by the scale.
void BM_BlitPalettedFullScreen(benchmark::State& state)
{
    Bench();
    const int scale = static_cast<int>(state.range(0));
    auto source = RandomPaletted(kScreenWidth << scale, kScreenHeight << scale);
    source->SetScale(scale);
    CImageBase* screen = CDisplay::ScreenImage();
    for (auto _ : state) {
        source->Draw(0, 0, {0, 0, source->Width(), source->Height()}, nullptr, screen);
        benchmark::ClobberMemory();
    }
    CountPixels(state, static_cast<double>(kScreenWidth) * kScreenHeight);
}
BENCHMARK(BM_BlitPalettedFullScreen)->Arg(0)->Arg(1)->Arg(2);

// 32 x 32 icons over the whole screen, each clipped to the screen: 323
// icons a pass, some of them cut at the edges.
void BM_BlitPalettedIcons(benchmark::State& state)
{
    Bench();
    auto icon = RandomPaletted(32, 32);
    CImageBase* screen = CDisplay::ScreenImage();
    double pixels = 0;
    for (int y = -16; y < kScreenHeight; y += 32)
        for (int x = -16; x < kScreenWidth; x += 32) {
            const int w = std::min(x + 32, kScreenWidth) - std::max(x, 0);
            const int h = std::min(y + 32, kScreenHeight) - std::max(y, 0);
            pixels += static_cast<double>(w) * h;
        }
    for (auto _ : state) {
        for (int y = -16; y < kScreenHeight; y += 32)
            for (int x = -16; x < kScreenWidth; x += 32) {
                CRect clip{0, 0, kScreenWidth, kScreenHeight};
                icon->Draw(x, y, {0, 0, 32, 32}, &clip, screen);
            }
        benchmark::ClobberMemory();
    }
    CountPixels(state, pixels);
}
BENCHMARK(BM_BlitPalettedIcons);

// A full-screen 16-bit picture onto the screen image, with and without key
// pixels (without, rows are copied whole).
void BM_CopyKeyed16FullScreen(benchmark::State& state)
{
    Bench();
    auto source = Random16(kScreenWidth, kScreenHeight, state.range(0) != 0);
    CImageBase* screen = CDisplay::ScreenImage();
    for (auto _ : state) {
        source->Draw(0, 0, {0, 0, kScreenWidth, kScreenHeight}, nullptr, screen);
        benchmark::ClobberMemory();
    }
    CountPixels(state, static_cast<double>(kScreenWidth) * kScreenHeight);
}
BENCHMARK(BM_CopyKeyed16FullScreen)->Arg(0)->Arg(1);

// The map's ring buffer unrolled onto the screen image.
void BM_CopyRingToScreen(benchmark::State& state)
{
    Bench();
    auto ring = Random16(kScreenWidth, kScreenHeight, false);
    CImageBase* screen = CDisplay::ScreenImage();
    for (auto _ : state) {
        ring->CopyRingTo(0, 0, 320, 224, screen);
        benchmark::ClobberMemory();
    }
    CountPixels(state, static_cast<double>(kScreenWidth) * kScreenHeight);
}
BENCHMARK(BM_CopyRingToScreen);

// The screen image onto the window surface (the headless one also keeps a
// copy of the frame).
void BM_Present(benchmark::State& state)
{
    Bench();
    for (auto _ : state) {
        CDisplay::Present();
        benchmark::ClobberMemory();
    }
    CountPixels(state, static_cast<double>(kScreenWidth) * kScreenHeight);
}
BENCHMARK(BM_Present);

} // namespace
