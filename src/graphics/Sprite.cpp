/*
 * Shows one frame of a picture on a target image and steps through the frames as ticks are
 * counted. A sprite owns one reference to its image, dropped when another picture is set and on
 * destruction. SetFrameCount fixes the frame width, SelectFrame turns it into frameRect, and Draw
 * and HitTest read that rectangle, so a new picture must pass through SetFrameCount before its
 * frames are right.
 */
#include "graphics/Sprite.h"

#include "graphics/CachedImage.h"
#include "graphics/Display.h"
#include "graphics/ImageCache.h"
#include "base/FixedText.h"

#include <algorithm>
#include <climits>

CSprite::CSprite()
    : target(CDisplay::ScreenImage()), clipRect{0, 0, CDisplay::GetScreenWidth(), CDisplay::GetScreenHeight()}
{
    SetPicture("gfx\\dummy.bmp");
}

CSprite::~CSprite()
{
    ReleasePicture();
}

CImageBase* CSprite::Picture() const
{
    return picture;
}

int CSprite::PictureWidth() const
{
    return picture != nullptr ? picture->Width() : 0;
}

int CSprite::PictureHeight() const
{
    return picture != nullptr ? picture->Height() : 0;
}

bool CSprite::Draw(int /*layer*/)
{
    if (followsScreen)
        target = CDisplay::ScreenImage();
    if (clipsToScreen)
        clipRect = {0, 0, CDisplay::GetScreenWidth(), CDisplay::GetScreenHeight()};
    if (hidden || picture == nullptr || target == nullptr)
        return false;
    // The image may be shared through the cache and still carry another sprite's scale and
    // variant, so both are set before each draw.
    picture->SetScale(std::clamp(scale, 0, 4));
    picture->SetPaletteVariant(paletteVariant);
    return picture->Draw(offset.x + position.x - hotspot.x, offset.y + position.y - hotspot.y, frameRect, &clipRect,
                         target);
}

void CSprite::SetPosition(int x, int y)
{
    position = {x, y};
}

void CSprite::MovePosition(int dx, int dy)
{
    position.x += dx;
    position.y += dy;
}

bool CSprite::HitTest(int x, int y)
{
    if (picture == nullptr)
        return false;
    const int s = std::clamp(scale, 0, 4);
    const int dx = x - (offset.x + position.x - hotspot.x);
    const int dy = y - (offset.y + position.y - hotspot.y);
    // At scale 2 a frame 10 pixels wide shows 10 >> 2 = 2 columns, and dx 1 reads the frame's
    // column 4.
    if (dx < 0 || dy < 0 || dx >= (frameWidth >> s) || dy >= (PictureHeight() >> s))
        return false;
    // The picture pixel shown at (dx, dy) of a picture drawn reduced.
    return exactHits || !picture->IsTransparentAt(frameRect.left + (dx << s), dy << s);
}

CPoint CSprite::GetPosition() const
{
    return position;
}

void CSprite::SetPicture(const char* fileName)
{
    hotspot = {0, 0};
    AttachCachedPicture(fileName);
}

void CSprite::AttachCachedPicture(const char* fileName)
{
    ReleasePicture();
    CopyBounded(name, fileName != nullptr ? fileName : "");
    picture = AcquireCachedImage(name);
    SetFrameCount(1);
}

void CSprite::CreatePicture(int width, int height, int bitsPerPixel)
{
    ReleasePicture();
    picture = new CCachedImage(width, height, bitsPerPixel);
}

void CSprite::ReleasePicture()
{
    ReleaseCachedImage(picture);
    // Clearing the pointer keeps a later release or the destructor from dropping the same
    // reference twice.
    picture = nullptr;
}

void CSprite::SetFrameCount(int n)
{
    frameCount = std::max(n, 1);
    // The division drops any remainder: 100 pixels in 3 frames gives 33 each and leaves the last
    // column outside them.
    frameWidth = PictureWidth() / frameCount;
    SelectFrame(0);
}

void CSprite::SelectFrame(int k)
{
    currentFrame = k;
    const long long left = static_cast<long long>(k) * frameWidth;
    const auto toInt = [](long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); };
    frameRect = {toInt(left), 0, toInt(left + frameWidth), PictureHeight()};
}

void CSprite::NextFrame()
{
    ++frameTimer;
    if (frameDelay == 0 || frameTimer < frameDelay)
        return;
    int next = currentFrame + 1;
    if (next >= frameCount) {
        next = 0;
        ended = true;
    }
    SelectFrame(next);
    frameTimer = 0;
}

void CSprite::AdvanceFrames(int n)
{
    // Without a delay the sprite is not animated; there is nothing to count.
    if (frameDelay == 0)
        return;
    // With delay 4, timer 3 and n 6 there are 9 ticks: two frames on, with 1 left in the timer.
    const long long ticks = static_cast<long long>(frameTimer) + n;
    long long frame = currentFrame + ticks / frameDelay;
    frameTimer = static_cast<int>(ticks % frameDelay);
    if (frame >= frameCount) {
        ended = true;
        if (stopAtEnd) {
            SelectFrame(0);
            frameTimer = 0;
            // A zero delay ends the animation: the sprite rests on frame 0 and further calls
            // return at once.
            frameDelay = 0;
            return;
        }
        frame %= frameCount;
    }
    SelectFrame(static_cast<int>(frame));
}
