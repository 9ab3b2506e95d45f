/*
 * Fills in the two ways a shared picture starts: loaded from a file under its key, or blank in
 * memory.
 */
#include "graphics/CachedImage.h"

#include "base/FixedText.h"

CCachedImage::CCachedImage(const char* fileName) : CImageBase(fileName)
{
    CopyBounded(key, fileName != nullptr ? fileName : "");
}

CCachedImage::CCachedImage(int pictureWidth, int pictureHeight, int pictureBits)
    : CImageBase(pictureWidth, pictureHeight, pictureBits, kMemory)
{
}
