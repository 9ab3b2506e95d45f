#pragma once

#include "graphics/Rect.h"

class CCachedImage;
class CImageBase;

// A picture placed on a target image: unit icons, province sites, landscape
// decorations. The picture holds the sprite's animation frames side by side;
// the frame rectangle is the part drawn. Pictures come from the image cache,
// so sprites showing the same file share one image. A plain sprite's
// position is in target pixels; the hotspot is the picture point placed
// there.
class CSprite {
public:
    // Shows "gfx\dummy.bmp" on the screen image, clipped to the screen.
    CSprite();
    virtual ~CSprite();
    CSprite(const CSprite&) = delete;
    CSprite& operator=(const CSprite&) = delete;

    // Draws the current frame unless hidden; true when something was drawn.
    virtual bool Draw(int layer);
    virtual void SetPosition(int x, int y);
    virtual void MovePosition(int dx, int dy);
    // Whether the target point (x, y) falls on the frame; unless exact hits
    // are set, a transparent pixel there is no hit.
    virtual bool HitTest(int x, int y);
    virtual CPoint GetPosition() const;
    // Shows the picture file (a data name) and puts the hotspot at (0, 0).
    virtual void SetPicture(const char* fileName);
    // Shows a new blank memory image of its own.
    virtual void CreatePicture(int width, int height, int bitsPerPixel);
    // Cuts the picture into n frames side by side (at least 1) and selects
    // the first.
    virtual void SetFrameCount(int n);
    virtual void SelectFrame(int k);
    // One tick of the animation: after frame delay ticks the next frame.
    virtual void NextFrame();
    // n ticks at once.
    virtual void AdvanceFrames(int n);
    virtual bool IsAnimated() const { return frameDelay != 0; }

    const char* Name() const { return name; }
    CImageBase* Picture() const;
    // Until a target or clip rectangle is set, the sprite draws on the
    // screen image clipped to the screen, taking both anew at each draw, so
    // that a new display mode cannot leave it drawing on the old image.
    CImageBase* Target() const { return target; }
    void SetTarget(CImageBase* image)
    {
        target = image;
        followsScreen = false;
    }
    const CRect& ClipRect() const { return clipRect; }
    void SetClipRect(const CRect& rect)
    {
        clipRect = rect;
        clipsToScreen = false;
    }
    CPoint Offset() const { return offset; }
    void SetOffset(int x, int y) { offset = {x, y}; }
    CPoint Hotspot() const { return hotspot; }
    void SetHotspot(int x, int y) { hotspot = {x, y}; }
    int Scale() const { return scale; }
    void SetScale(int value) { scale = value; }
    int PaletteVariant() const { return paletteVariant; }
    void SetPaletteVariant(int value) { paletteVariant = value; }
    bool IsHidden() const { return hidden; }
    void SetHidden(bool value) { hidden = value; }
    void SetStopAtEnd(bool value) { stopAtEnd = value; }
    void SetExactHits(bool value) { exactHits = value; }
    int FrameDelay() const { return frameDelay; }
    void SetFrameDelay(int value) { frameDelay = value; }
    int FrameTimer() const { return frameTimer; }
    int FrameCount() const { return frameCount; }
    int CurrentFrame() const { return currentFrame; }
    int FrameWidth() const { return frameWidth; }
    const CRect& FrameRect() const { return frameRect; }
    bool HasEnded() const { return ended; }

protected:
    // Lets the current picture go and takes the cached one for the file,
    // with one frame.
    void AttachCachedPicture(const char* fileName);
    void ReleasePicture();
    int PictureWidth() const;
    int PictureHeight() const;

    bool hidden = false;
    bool stopAtEnd = false;
    int scale = 0;
    CPoint position;
    CPoint offset;
    CPoint hotspot;
    int frameDelay = 0;
    int frameTimer = 0;
    CImageBase* target = nullptr;
    CRect frameRect;
    CRect clipRect;
    int frameCount = 1;
    int currentFrame = 0;
    int frameWidth = 0;
    CCachedImage* picture = nullptr;
    bool ended = false;
    bool exactHits = false;
    int paletteVariant = 0;
    bool followsScreen = true;
    bool clipsToScreen = true;

private:
    char name[256] = {};
};
