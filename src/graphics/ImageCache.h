#pragma once

class CCachedImage;

// The cache that lets every sprite showing the same picture file share one
// loaded image. Names are matched without regard to case.

// The cached picture for the file name, with one more reference; loaded (or
// made 0 x 0 when it cannot be read) on first use.
CCachedImage* AcquireCachedImage(const char* fileName);

// Drops one reference; the picture is destroyed (and leaves the cache) with
// the last. Null is ignored.
void ReleaseCachedImage(CCachedImage* image);

// The number of pictures in the cache.
int ImageCacheCount();

// Destroys every cached picture (at program end; no sprite may still use one).
void ReleaseImageCache();
