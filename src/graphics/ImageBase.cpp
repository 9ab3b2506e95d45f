/*
 * Gives a bitmap the behaviour of a picture: loading, a ring origin, transparency tests, and
 * drawing with clipping and reduction. Draw does all the clipping in destination coordinates, adds
 * the destination's ring origin last, and hands the result to one of the copy loops, which rely on
 * that work. CopyRingTo goes the other way and lays a ring buffer out as a plain picture. The
 * palette pointer is the display's default at construction, so it is null while no display exists.
 */
#include "graphics/ImageBase.h"

#include "graphics/Blitters.h"
#include "graphics/BmpReader.h"
#include "graphics/Display.h"
#include "base/DataPath.h"
#include "base/DebugTrace.h"
#include "base/FixedText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// value brought into 0..size-1 (0 for an empty size), however far outside.
int Wrap(long long value, int size)
{
    if (size <= 0)
        return 0;
    // The remainder takes the sign of the value: -3 % 10 is -3, which becomes 7.
    const long long r = value % size;
    return static_cast<int>(r < 0 ? r + size : r);
}

} // namespace

CImageBase::CImageBase(const char* fileName) : palette(CDisplay::DefaultPalette())
{
    LoadBmp(fileName);
}

CImageBase::CImageBase(int imageWidth, int imageHeight, int imageBits, int storageKind)
    : storage(storageKind), palette(CDisplay::DefaultPalette())
{
    CopyBounded(name, "sized image");
    // A surface image owns no pixels: it gets a size with pitch 0, and AttachSurface supplies the
    // real pitch later.
    if (storage == kSurface)
        SetGeometry(std::clamp(imageWidth, 0, kMaxSide), std::clamp(imageHeight, 0, kMaxSide), imageBits, 0);
    else
        Allocate(imageWidth, imageHeight, imageBits);
}

bool CImageBase::LoadBmp(const char* fileName)
{
    CopyBounded(name, fileName != nullptr ? fileName : "");
    storage = kMemory;
    // ReadBmpFile frees the bitmap first, so a failed load also loses the picture held before.
    const std::string problem = ReadBmpFile(ResolveDataPath(name).c_str(), *this);
    if (!problem.empty()) {
        DebugTraceF("BMP '%s' not loaded: %s\n", name, problem.c_str());
        hasKeyPixels = false;
        return false;
    }
    // Scans the whole picture once and keeps the answer, which holds for the colour key in force
    // at this moment.
    hasKeyPixels = HasKeyPixels();
    return true;
}

std::uint8_t* CImageBase::LockPixels()
{
    locked = true;
    return Pixels();
}

void CImageBase::SetRingOrigin(int x, int y)
{
    ringX = Wrap(x, Width());
    ringY = Wrap(y, Height());
}

// Adds in 64 bits, so a large shift cannot overflow before it is wrapped.
void CImageBase::ShiftRing(int dx, int dy)
{
    ringX = Wrap(static_cast<long long>(ringX) + dx, Width());
    ringY = Wrap(static_cast<long long>(ringY) + dy, Height());
}

bool CImageBase::HasKeyPixels() const
{
    if (BytesPerPixel() != 2 || Pixels() == nullptr)
        return false;
    const std::uint16_t key = CDisplay::ColourKey();
    for (int y = 0; y < Height(); ++y) {
        const std::uint8_t* row = Row(y);
        for (int x = 0; x < Width(); ++x) {
            std::uint16_t pixel;
            // memcpy reads the pixel without assuming that the byte row is aligned for 16-bit
            // access.
            std::memcpy(&pixel, row + 2 * x, 2);
            if (pixel == key)
                return true;
        }
    }
    return false;
}

// Takes plain picture coordinates; the ring origin is not applied. Points outside count as
// transparent, and depths not handled here as opaque.
bool CImageBase::IsTransparentAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height() || Pixels() == nullptr)
        return true;
    if (BitsPerPixel() == 1) // every pixel is 0 or 1
        return true;
    // Index 1 only darkens what lies below it, so it counts as transparent along with index 0.
    if (BytesPerPixel() == 1)
        return Row(y)[x] <= 1;
    if (BytesPerPixel() == 2) {
        std::uint16_t pixel;
        std::memcpy(&pixel, Row(y) + 2 * x, 2);
        return pixel == CDisplay::ColourKey();
    }
    return false;
}

void CImageBase::SetScale(int value)
{
    // The value is a shift: 0 draws full size, 4 draws one sixteenth of each side.
    scale = std::clamp(value, 0, 4);
}

void CImageBase::AttachSurface(CDisplayDevice* device, int surfacePitch)
{
    surface = device;
    SetGeometry(Width(), Height(), BitsPerPixel(), surfacePitch);
}

// Answers whether a visible part was left after clipping and skip, not whether a copy loop ran.
// The source rectangle is in this image's pixels; x, y, clip and skip are in destination pixels
// before the ring origin is added.
bool CImageBase::Draw(int x, int y, CRect source, CRect* clip, CImageBase* destination, const CRect* skip)
{
    if (destination == nullptr)
        return false;
    const int s = scale;

    // Pixels move in pairs: columns are taken even.
    long long dx = x & ~1;
    // Clearing the lowest bit rounds down for negative values too: -3 becomes -4. The 64-bit
    // values leave room for the shifts by scale below.
    long long dy = y;
    long long left = source.left & ~1;
    long long top = source.top;
    long long right = source.right & ~1;
    long long bottom = source.bottom;
    CRect bounds{0, 0, destination->Width(), destination->Height()};
    if (clip != nullptr) {
        // This changes the caller's rectangle, so a caller that needs the exact columns must pass
        // a copy.
        clip->left &= ~1;
        clip->right &= ~1;
        // The clip rectangle never reaches outside the destination.
        bounds.left = std::max(clip->left, 0);
        bounds.top = std::max(clip->top, 0);
        bounds.right = std::min(clip->right, destination->Width());
        bounds.bottom = std::min(clip->bottom, destination->Height());
    }

    // Nor does the source rectangle reach outside this image: a part cut
    // away on the left or top moves the drawing point with it.
    if (left < 0) {
        // A source cut is worth 2^s times fewer destination pixels. With left = -10, s = 1 and dx
        // = 0, the point moves by 5 and is made even again: 4.
        dx = (dx + ((-left) >> s)) & ~1LL;
        left = 0;
    }
    if (top < 0) {
        dy += (-top) >> s;
        top = 0;
    }
    right = std::min<long long>(right, Width() & ~1);
    bottom = std::min<long long>(bottom, Height());

    // The far edges are taken before the cuts at the near ones. Those move source and destination
    // together, so x2 and y2 stay valid.
    const long long x2 = dx + ((right - left) >> s);
    const long long y2 = dy + ((bottom - top) >> s);
    if (dx < bounds.left) {
        // Here the cut is known in destination pixels and grows by 2^s in the source: 10 columns
        // cut at s = 1 skip 20 source columns.
        left += (bounds.left - dx) << s;
        dx = bounds.left;
    }
    if (dy < bounds.top) {
        top += (bounds.top - dy) << s;
        dy = bounds.top;
    }
    if (x2 > bounds.right)
        right -= (x2 - bounds.right) << s;
    if (y2 > bounds.bottom)
        bottom -= (y2 - bounds.bottom) << s;
    // Also nothing when what is left is too small to cover one destination
    // pixel at this scale.
    if (left >= right || top >= bottom || ((right - left) >> s) == 0 || ((bottom - top) >> s) == 0)
        return false;

    const long long boxRight = dx + ((right - left) >> s);
    const long long boxBottom = dy + ((bottom - top) >> s);
    // Only a box lying wholly inside skip is left out; one that sticks out anywhere is drawn in
    // full.
    if (skip != nullptr && dx >= skip->left && dy >= skip->top && boxRight <= skip->right &&
        boxBottom <= skip->bottom)
        return false;

    // Everything is inside both images now, so the values fit in int.
    int px = static_cast<int>(dx) + destination->RingX();
    int py = static_cast<int>(dy) + destination->RingY();
    // One subtraction is enough, since the point and the ring origin are each below the size: 700
    // + 300 in a width of 800 gives 200.
    if (px >= destination->Width())
        px -= destination->Width();
    if (py >= destination->Height())
        py -= destination->Height();
    const CRect rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom)};

    // The loop is chosen by storage and depth. Pairs without a loop, such as a 1-bit source on a
    // memory image, copy nothing but still answer true.
    if (storage == kMemory && destination->Storage() == kMemory) {
        if (BitsPerPixel() == 16 && destination->BitsPerPixel() == 16)
            CopyKeyed16(*this, px, py, rect, *destination);
        else if (BitsPerPixel() == 8 && destination->BitsPerPixel() == 16)
            BlitPaletted(*this, px, py, rect, *destination);
    } else if (storage == kMemory && destination->Storage() == kSurface) {
        CopyToFront(*this, px, py, rect, *destination);
    }
    return true;
}

// Copies the ring so that its origin lands at (left, top), cutting whatever falls outside the
// destination. Bytes are moved unchanged, with no palette or colour key, so both depths must
// match. The destination must be another image, because memcpy does not allow overlap.
void CImageBase::CopyRingTo(int left, int top, int ringOriginX, int ringOriginY, CImageBase* destination) const
{
    if (destination == nullptr || storage != kMemory || destination->Storage() != kMemory)
        return;
    const int bytes = BytesPerPixel();
    const int ringWidth = Width();
    const int ringHeight = Height();
    if (ringWidth == 0 || ringHeight == 0 || bytes != destination->BytesPerPixel())
        return;
    const int rx = Wrap(ringOriginX, ringWidth);
    const int ry = Wrap(ringOriginY, ringHeight);

    // Destination column c of the unrolled picture comes from ring column
    // (rx + c) mod width: first the columns rx.., then 0..rx-1.
    const long long firstColumn = std::max(0LL, -static_cast<long long>(left));
    // With left = -20, a ring 100 wide and a destination 50 wide, columns 20 up to 70 of the
    // unrolled picture are visible.
    const long long endColumn = std::min<long long>(ringWidth, static_cast<long long>(destination->Width()) - left);
    const long long firstRow = std::max(0LL, -static_cast<long long>(top));
    const long long endRow = std::min<long long>(ringHeight, static_cast<long long>(destination->Height()) - top);
    if (firstColumn >= endColumn || firstRow >= endRow)
        return;
    // With rx = 70 in a ring 100 wide, tail is 30: visible columns 20..29 come from ring columns
    // 90..99, and 30..69 from 0..39.
    const int tail = ringWidth - rx; // columns before the ring wraps
    for (long long k = firstRow; k < endRow; ++k) {
        // Rows are fetched one at a time, so the modulo handles their wrap; only columns need
        // cutting in two.
        const std::uint8_t* from = Row(static_cast<int>((ry + k) % ringHeight));
        std::uint8_t* to = destination->Row(static_cast<int>(top + k)) + static_cast<std::ptrdiff_t>(left) * bytes;
        // Pieces [firstColumn, endColumn) cut at the wrap.
        const long long aEnd = std::min<long long>(endColumn, tail);
        if (firstColumn < aEnd)
            std::memcpy(to + firstColumn * bytes, from + (rx + firstColumn) * bytes,
                        static_cast<std::size_t>(aEnd - firstColumn) * bytes);
        // Starts at the wrap, or later when the visible part begins beyond it; the first piece is
        // then empty.
        const long long bStart = std::max<long long>(firstColumn, tail);
        if (bStart < endColumn)
            std::memcpy(to + bStart * bytes, from + (bStart - tail) * bytes,
                        static_cast<std::size_t>(endColumn - bStart) * bytes);
    }
}
