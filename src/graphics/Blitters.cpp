/*
 * Copies rectangles of pixels between images in three ways: through a palette table, as 16-bit
 * pixels with a colour key, and unchanged to the locked display surface. A source scale of s takes
 * every 2^s-th pixel and row in the first two; the third takes no account of scale. The paletted
 * copy wraps round the destination's edges, while the other two cut off at the right and bottom.
 * None of them checks the rectangle against the source, so the caller must pass one that lies
 * inside it.
 */
#include "graphics/Blitters.h"

#include "graphics/Display.h"
#include "graphics/DisplayDevice.h"
#include "graphics/ImageBase.h"
#include "graphics/Palette.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

// A pixel pair is read as one 32-bit word with the left pixel in its low half.
static_assert(std::endian::native == std::endian::little, "pixel pairs assume a little-endian machine");

namespace {

// One run of n destination pixels; destination pixel i takes source pixel
// i << Scale. Entries 0 and 1 of the table become the destination pair and
// its half, so transparency and shadow need no branch.
template <int Scale>
void BlitRun(const std::uint8_t* source, std::uint8_t* destination, int n, std::uint32_t* table,
             std::uint32_t halfMask)
{
    int i = 0;
    for (; i + 1 < n; i += 2) {
        std::uint32_t pair;
        // memcpy is used because an odd start column puts the pair off a 4-byte boundary.
        std::memcpy(&pair, destination + 2 * i, 4);
        // The table is rewritten for each pair, so two draws must not use the same table at once.
        // These entries hold leftovers after the run.
        table[0] = pair;
        table[1] = (pair & halfMask) >> 1;
        // The left pixel takes the low half of its entry and the right pixel the high half, so an
        // entry must carry its colour in both. With source values 0 and 5 the left pixel stays as
        // it was and the right one gets colour 5.
        const std::uint32_t drawn =
            (table[source[(i + 1) << Scale]] & 0xFFFF0000u) | (table[source[i << Scale]] & 0x0000FFFFu);
        std::memcpy(destination + 2 * i, &drawn, 4);
    }
    if (i < n) { // a run that ends at an odd image edge
        std::uint16_t pixel;
        std::memcpy(&pixel, destination + 2 * i, 2);
        // The multiplication copies the pixel into both halves: 0x1234 becomes 0x12341234.
        const std::uint32_t pair = pixel * 0x10001u;
        table[0] = pair;
        table[1] = (pair & halfMask) >> 1;
        const auto drawn = static_cast<std::uint16_t>(table[source[i << Scale]]);
        std::memcpy(destination + 2 * i, &drawn, 2);
    }
}

template <int Scale>
void BlitPalettedAt(const CImageBase& source, int x, int y, const CRect& rect, CImageBase& destination,
                    std::uint32_t* table, std::uint32_t halfMask)
{
    // The least source size that still gives two destination pixels each way: 4 at scale 1.
    constexpr int kMinimum = 2 << Scale;
    // The width is rounded down to that multiple: 11 source pixels at scale 1 become 8 and draw 4.
    // A rectangle with its edges reversed comes out negative and is refused below.
    const int usableWidth = (rect.right - rect.left) & ~(kMinimum - 1);
    const int sourceHeight = rect.bottom - rect.top;
    if (usableWidth < kMinimum || sourceHeight < kMinimum)
        return;
    const int width = usableWidth >> Scale;
    const int height = sourceHeight >> Scale;

    const int destinationWidth = destination.Width();
    const int destinationHeight = destination.Height();
    // Wrapping goes round the destination at most once.
    if (width > destinationWidth || height > destinationHeight)
        return;
    // For a destination 100 wide, x = 90 and width = 20 the first run has 10 pixels and the second
    // puts the other 10 at column 0. Rows are split in the same way.
    const int firstRun = std::min(width, destinationWidth - x);
    const int secondRun = width - firstRun;
    const int firstRows = std::min(height, destinationHeight - y);

    const std::uint8_t* sourceRow = source.Row(rect.top) + rect.left;
    // One step passes over the source rows that the scale leaves out.
    const std::ptrdiff_t sourceStep = static_cast<std::ptrdiff_t>(source.Pitch()) << Scale;
    for (int j = 0; j < height; ++j, sourceRow += sourceStep) {
        std::uint8_t* row = destination.Row(j < firstRows ? y + j : j - firstRows);
        BlitRun<Scale>(sourceRow, row + 2 * x, firstRun, table, halfMask);
        // firstRun counts destination pixels, so it is shifted back to source pixels to find where
        // the second run starts.
        if (secondRun > 0)
            BlitRun<Scale>(sourceRow + (firstRun << Scale), row, secondRun, table, halfMask);
    }
}

} // namespace

void BlitPaletted(const CImageBase& source, int x, int y, const CRect& rect, CImageBase& destination)
{
    CPalette* palette = source.Palette();
    if (palette == nullptr)
        return;
    // Draw keeps the point inside the destination; this guards the pointer
    // arithmetic below against any other caller.
    if (x < 0 || y < 0 || x >= destination.Width() || y >= destination.Height())
        return;
    std::uint32_t* table = palette->Table(source.PaletteVariant());
    // Halves each pixel of a pair without a field's low bit reaching the next.
    const std::uint32_t halfMask = CDisplay::PixelFormat() == CDisplay::kFormat555 ? 0x7BDE7BDEu : 0xF7DEF7DEu;
    // The scale becomes a template argument here, so the inner loop works with constant shifts. A
    // scale outside 0 to 4 draws nothing.
    switch (source.Scale()) {
    case 0:
        BlitPalettedAt<0>(source, x, y, rect, destination, table, halfMask);
        break;
    case 1:
        BlitPalettedAt<1>(source, x, y, rect, destination, table, halfMask);
        break;
    case 2:
        BlitPalettedAt<2>(source, x, y, rect, destination, table, halfMask);
        break;
    case 3:
        BlitPalettedAt<3>(source, x, y, rect, destination, table, halfMask);
        break;
    case 4:
        BlitPalettedAt<4>(source, x, y, rect, destination, table, halfMask);
        break;
    default:
        break;
    }
}

void CopyKeyed16(const CImageBase& source, int x, int y, const CRect& rect, CImageBase& destination)
{
    const int scale = source.Scale();
    int width = (rect.right - rect.left) >> scale;
    int height = (rect.bottom - rect.top) >> scale;
    // A negative point is refused and not clipped, because clipping on the left or top would also
    // have to move the source's start.
    if (width <= 0 || height <= 0 || x < 0 || y < 0)
        return;
    width = std::min(width, destination.Width() - x);
    height = std::min(height, destination.Height() - y);
    if (width <= 0 || height <= 0)
        return;

    const std::uint16_t key = CDisplay::ColourKey();
    // Whole rows can be copied only if the source is not flagged as having key pixels and no
    // pixels are to be skipped.
    const bool plainCopy = !source.KeyPixelsFlag() && scale == 0;
    for (int r = 0; r < height; ++r) {
        const std::uint8_t* from = source.Row(rect.top + (r << scale)) + 2 * rect.left;
        std::uint8_t* to = destination.Row(y + r) + 2 * x;
        if (plainCopy) {
            // memmove and not memcpy, since the two rows may overlap if an image is copied onto
            // itself.
            std::memmove(to, from, static_cast<std::size_t>(width) * 2);
            continue;
        }
        // A select instead of a branch: key pixels are scattered at random.
        for (int i = 0; i < width; ++i) {
            std::uint16_t pixel;
            std::uint16_t under;
            std::memcpy(&pixel, from + 2 * (i << scale), 2);
            std::memcpy(&under, to + 2 * i, 2);
            // A key pixel writes back what was underneath, so each position is written either way.
            const std::uint16_t drawn = pixel == key ? under : pixel;
            std::memcpy(to + 2 * i, &drawn, 2);
        }
    }
}

void CopyToFront(const CImageBase& source, int x, int y, const CRect& rect, CImageBase& front)
{
    CDisplayDevice* device = front.Surface();
    // The bytes are copied without conversion, so both images need the same pixel size.
    if (device == nullptr || source.BytesPerPixel() != front.BytesPerPixel() || x < 0 || y < 0)
        return;
    CSurfaceLock lock;
    std::uint8_t* pixels = device->LockSurface(lock);
    // No pixels means there is nothing to unlock. Once there are some, the code must reach
    // UnlockSurface, which is why the test below encloses the loop and does not return.
    if (pixels == nullptr)
        return;
    const int bytes = front.BytesPerPixel();
    // Clipping goes by the size that the lock reports, not by the one the front image holds.
    const int columns = std::min(rect.right - rect.left, lock.width - x);
    const int rows = std::min(rect.bottom - rect.top, lock.height - y);
    // A pitch too short for a full row, or a negative one, draws nothing.
    if (columns > 0 && rows > 0 && lock.pitch >= lock.width * bytes) {
        for (int r = 0; r < rows; ++r)
            std::memcpy(pixels + static_cast<std::ptrdiff_t>(y + r) * lock.pitch + x * bytes,
                        source.Row(rect.top + r) + rect.left * bytes, static_cast<std::size_t>(columns) * bytes);
    }
    device->UnlockSurface();
}
