/*
 * Keeps the program's single display: a device, the screen image drawn into, the front image
 * standing for the window surface, and the pixel format. Constructing a CDisplay makes the device;
 * SetDisplayMode must then succeed before colours convert to real pixels. Drawing goes into the
 * screen image, and Present copies that to the front image. The static operations all work on one
 * shared state, which ShutdownDisplay empties and a newer CDisplay takes over.
 */
#include "graphics/Display.h"

#include "graphics/Blitters.h"
#include "graphics/DisplayDevice.h"
#include "graphics/ImageBase.h"
#include "graphics/Palette.h"
#include "base/DebugTrace.h"

#include <algorithm>
#include <memory>

namespace {

struct CDisplayState {
    // Declared before the images so that it is destroyed after them: the front image holds a plain
    // pointer to it.
    std::unique_ptr<CDisplayDevice> device;
    std::unique_ptr<CImageBase> screen;
    std::unique_ptr<CImageBase> front;
    // Not owned: shutting down only forgets the pointer.
    CPalette* defaultPalette = nullptr;
    int pixelFormat = CDisplay::kFormatUnusable;
    std::uint16_t colourKey = 0x7E0;
    CRect presentRect;
    bool applicationActive = true;
    // ShutdownDisplay clears this too, so a destructor that runs after an explicit shutdown does
    // nothing.
    const CDisplay* owner = nullptr; // the instance that created the device
};

// The state is built on first use, so the static operations work before any CDisplay exists and
// then answer null, 0 or the defaults.
CDisplayState& State()
{
    static CDisplayState state;
    return state;
}

} // namespace

CDisplay::CDisplay(CPresentTarget* target)
{
    // Clears the old images along with the device they belong to, before owner passes to this
    // instance.
    ShutdownDisplay();
    CDisplayState& state = State();
    state.device = std::make_unique<CDisplayDevice>(target);
    state.defaultPalette = FindPalette("palette.act");
    state.owner = this;
}

CDisplay::~CDisplay()
{
    // A display that was replaced by a newer one leaves that one alone.
    if (State().owner == this)
        ShutdownDisplay();
}

// A missing or failed device leaves everything as it was. Past that check the old images are gone,
// and a later failure leaves the format unusable.
bool CDisplay::SetDisplayMode(int width, int height, int bitsPerPixel, bool /*windowed*/)
{
    CDisplayState& state = State();
    if (state.device == nullptr || state.device->Failed())
        return false;
    state.screen.reset();
    state.front.reset();
    state.pixelFormat = kFormatUnusable;

    CDisplayDevice& device = *state.device;
    if (!device.CreateSurface(width, height))
        return false;
    device.bitsPerPixel = bitsPerPixel;
    const CSurfaceDescription& surface = device.Surface();

    state.screen = std::make_unique<CImageBase>(width, height, bitsPerPixel, CImageBase::kMemory);
    state.front = std::make_unique<CImageBase>(surface.width, surface.height, bitsPerPixel, CImageBase::kSurface);
    state.front->AttachSurface(&device, surface.pitch);

    DebugTraceF("\nRGBFormat = %d ,r=%u g=%u b=%u \n", surface.format.bitsPerPixel, surface.format.redMask,
                surface.format.greenMask, surface.format.blueMask);
    // The green mask tells the formats apart: 0x7E0 is six bits wide, 0x3E0 five. The colour key
    // equals the mask because pure green sets exactly those bits. With another mask both images
    // stay, but RgbToPixel answers 0.
    if (surface.format.greenMask == 0x7E0) {
        state.pixelFormat = kFormat565;
        state.colourKey = 0x7E0;
    } else if (surface.format.greenMask == 0x3E0) {
        state.pixelFormat = kFormat555;
        state.colourKey = 0x3E0;
    } else {
        return false;
    }
    // Must follow the choice of format, which colour conversion reads.
    RebuildAllPalettes();
    return true;
}

void CDisplay::Present()
{
    CDisplayState& state = State();
    // Returning here leaves presentRect at the place of the last picture shown.
    if (!state.applicationActive || state.screen == nullptr || state.front == nullptr)
        return;
    // The target is the map's place in the window, so the picture goes to
    // the surface's top-left corner.
    state.presentRect = {0, 0, state.screen->Width(), state.screen->Height()};
    // Straight to the surface rather than through Draw, which moves pixels
    // in pairs and would leave out the last column of an odd width.
    CopyToFront(*state.screen, 0, 0, state.presentRect, *state.front);
}

int CDisplay::GetScreenWidth()
{
    return State().screen != nullptr ? State().screen->Width() : 0;
}

int CDisplay::GetScreenHeight()
{
    return State().screen != nullptr ? State().screen->Height() : 0;
}

// Each component loses its low bits and is moved to its field. For (255, 128, 0), 5-6-5 gives
// 0xF800 | 0x0400 = 0xFC00 and 5-5-5 gives 0x7C00 | 0x0200 = 0x7E00.
std::uint16_t CDisplay::RgbToPixel(int red, int green, int blue)
{
    const unsigned r = static_cast<unsigned>(std::clamp(red, 0, 255));
    const unsigned g = static_cast<unsigned>(std::clamp(green, 0, 255));
    const unsigned b = static_cast<unsigned>(std::clamp(blue, 0, 255));
    switch (State().pixelFormat) {
    case kFormat565:
        return static_cast<std::uint16_t>(((r & 0xF8) << 8) | ((g & 0xFC) << 3) | (b >> 3));
    case kFormat555:
        return static_cast<std::uint16_t>(((r & 0xF8) << 7) | ((g & 0xF8) << 2) | (b >> 3));
    default:
        return 0;
    }
}

// Can be called repeatedly, or with no display up. The images go before the device that the front
// image points to. The colour key and the active flag keep their values for the next display.
void CDisplay::ShutdownDisplay()
{
    CDisplayState& state = State();
    state.screen.reset();
    state.front.reset();
    state.device.reset();
    state.defaultPalette = nullptr;
    state.pixelFormat = kFormatUnusable;
    state.presentRect = {};
    state.owner = nullptr;
}

// Null until SetDisplayMode has made the images. The pointer goes stale at the next SetDisplayMode
// or shutdown, so fetch it again rather than keep it.
CImageBase* CDisplay::ScreenImage()
{
    return State().screen.get();
}

CImageBase* CDisplay::FrontImage()
{
    return State().front.get();
}

CPalette* CDisplay::DefaultPalette()
{
    return State().defaultPalette;
}

int CDisplay::PixelFormat()
{
    return State().pixelFormat;
}

std::uint16_t CDisplay::ColourKey()
{
    return State().colourKey;
}

CRect CDisplay::PresentRect()
{
    return State().presentRect;
}

bool CDisplay::ApplicationActive()
{
    return State().applicationActive;
}

void CDisplay::SetApplicationActive(bool active)
{
    State().applicationActive = active;
}

