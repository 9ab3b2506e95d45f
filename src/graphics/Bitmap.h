#pragma once

#include <cstdint>
#include <memory>

// The pixel storage under every image: a block of rows, each row starting a
// pitch after the one before. Rows are padded to a multiple of 8 bytes and the
// first row starts on an 8-byte boundary, so the drawing code can move two
// 16-bit pixels as one 32-bit word. An empty bitmap (0 x 0) has no pixels.
class CBitmap {
public:
    // The largest width or height accepted for any image.
    static constexpr int kMaxSide = 8192;

    CBitmap() = default;
    virtual ~CBitmap() = default;
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;

    // Makes room for width x height pixels of the given depth (bits 1, 8 or
    // 16; 1-bit rows hold 8 pixels a byte), cleared to 0. Sizes outside
    // 1..kMaxSide, or a depth not listed, leave the bitmap empty and answer
    // false.
    bool Allocate(int width, int height, int bitsPerPixel);

    // Drops the pixels: the bitmap becomes 0 x 0.
    void Free();

    int Width() const { return width; }
    int Height() const { return height; }
    int BytesPerPixel() const { return bytesPerPixel; }
    int BitsPerPixel() const { return bitsPerPixel; }
    int Pitch() const { return pitch; }
    int ColourCount() const { return colourCount; }
    void SetColourCount(int count) { colourCount = count; }

    std::uint8_t* Pixels() { return pixels; }
    const std::uint8_t* Pixels() const { return pixels; }
    std::uint8_t* Row(int y) { return pixels + static_cast<std::ptrdiff_t>(y) * pitch; }
    const std::uint8_t* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * pitch; }

    // The pitch an image of this width and depth gets.
    static int PitchFor(int width, int bitsPerPixel);

protected:
    // Describes pixels the bitmap does not own (the display's surface).
    void SetGeometry(int newWidth, int newHeight, int newBitsPerPixel, int newPitch);

private:
    int width = 0;
    int height = 0;
    int bytesPerPixel = 0;
    int bitsPerPixel = 0;
    int colourCount = 0;
    int pitch = 0;
    std::unique_ptr<std::uint8_t[]> raw;
    std::uint8_t* pixels = nullptr;
};
