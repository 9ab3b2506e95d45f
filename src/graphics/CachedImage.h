#pragma once

#include "graphics/ImageBase.h"

// A picture shared by the sprites that show it: loaded once through the image
// cache under the file name as requested, and destroyed when the last sprite
// lets it go. A sprite's own blank picture (CreatePicture) is one too, with
// one reference and outside the cache.
class CCachedImage : public CImageBase {
public:
    // Loads the picture file; the key is the name as written.
    explicit CCachedImage(const char* fileName);
    // A blank memory image, not in the cache.
    CCachedImage(int pictureWidth, int pictureHeight, int pictureBits);

    const char* Key() const { return key; }

    int referenceCount = 1;
    bool inCache = false;
    CCachedImage* next = nullptr; // in its cache bucket

private:
    char key[256] = {};
};
