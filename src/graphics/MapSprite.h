#pragma once

#include "graphics/Sprite.h"

// A sprite placed on the world map (units, sites): its position is a world
// point, and it is drawn onto the screen image where the map view shows that
// point, reduced by the view's zoom on top of its own scale (a negative scale
// keeps a picture larger at the far zooms). The hotspot is the centre of its
// frame, in picture pixels; a new picture starts at a random frame.
class CMapSprite : public CSprite {
public:
    CMapSprite();

    // Any layer but 6 draws on the map view; layer 6 draws at the world
    // position taken as a screen position, as a plain sprite.
    bool Draw(int layer) override;
    void SetPosition(int x, int y) override;
    void MovePosition(int dx, int dy) override;
    bool HitTest(int x, int y) override;
    CPoint GetPosition() const override;
    void SetPicture(const char* fileName) override;
    void SetFrameCount(int n) override;

    // Whether the sprite's box on the screen touches the rectangle (edges
    // included).
    bool Overlaps(int left, int top, int right, int bottom) const;

    int GetValue() const { return value; }
    void SetValue(int newValue) { value = newValue; }

    // Moves the first-frame sequence on as `count` new pictures would: a
    // sprite kept instead of made again leaves the later sprites the frames
    // they would have started at.
    static void PassOverFirstFrames(int count);

private:
    // The picture's reduction: 2^(zoom + scale), held to 1..16.
    int ShownScale() const;
    // Where the picture's top-left corner appears on the screen image.
    CPoint ScreenCorner() const;

    CPoint world;
    int value = 0;
};
