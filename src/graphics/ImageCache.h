#pragma once

class CCachedImage;

// The cache that lets every sprite showing the same picture file share one
// loaded image. Names are matched without regard to case.

// The cached picture for the file name, with one more reference; loaded (or
// made 0 x 0 when it cannot be read) on first use.
CCachedImage* AcquireCachedImage(const char* fileName);

// Drops one reference; the picture is destroyed (and leaves the cache) with
// the last, or, while a hold lives, when the last hold ends. Null is ignored.
void ReleaseCachedImage(CCachedImage* image);

// While a hold lives, a picture that loses its last sprite stays loaded, so
// that sprites made again in the meantime (a database load replacing every
// province's decorations) take it back instead of reading its file again.
// When the last hold ends, the pictures no sprite took back are destroyed,
// which leaves the cache as it would have been without the hold.
class CImageCacheHold {
public:
    CImageCacheHold();
    ~CImageCacheHold();
    CImageCacheHold(const CImageCacheHold&) = delete;
    CImageCacheHold& operator=(const CImageCacheHold&) = delete;
};

// The number of pictures in the cache (those kept by a hold included).
int ImageCacheCount();

// Destroys every cached picture (at program end; no sprite may still use one).
void ReleaseImageCache();
