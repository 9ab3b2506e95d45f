#include "graphics/ImageCache.h"

#include "graphics/CachedImage.h"
#include "base/AsciiCase.h"
#include "base/FixedText.h"

namespace {

constexpr int kBucketCount = 511;

struct CImageCacheState {
    CCachedImage* buckets[kBucketCount] = {};
    int count = 0;
    int holds = 0;
};

CImageCacheState& Cache()
{
    static CImageCacheState cache;
    return cache;
}

// Sum of the name's bytes, taken unsigned so that any name finds a bucket,
// and with letters folded so that names matched without regard to case meet
// in one bucket.
int BucketOf(const char* name)
{
    unsigned sum = 0;
    for (const char* p = name; *p != '\0'; ++p)
        sum += AsciiLower(static_cast<unsigned char>(*p));
    return static_cast<int>(sum % kBucketCount);
}

void Unlink(CCachedImage* image)
{
    CCachedImage** link = &Cache().buckets[BucketOf(image->Key())];
    while (*link != nullptr && *link != image)
        link = &(*link)->next;
    if (*link == image) {
        *link = image->next;
        --Cache().count;
    }
}

// The pictures a hold kept that no sprite took back.
void DestroyUnreferenced()
{
    for (CCachedImage*& head : Cache().buckets) {
        CCachedImage** link = &head;
        while (*link != nullptr) {
            CCachedImage* image = *link;
            if (image->referenceCount > 0) {
                link = &image->next;
                continue;
            }
            *link = image->next;
            --Cache().count;
            delete image;
        }
    }
}

} // namespace

CCachedImage* AcquireCachedImage(const char* fileName)
{
    // Keys are kept cut to their field; look up and hash the cut name too.
    char name[256];
    CopyBounded(name, fileName != nullptr ? fileName : "");
    CCachedImage*& head = Cache().buckets[BucketOf(name)];
    for (CCachedImage* image = head; image != nullptr; image = image->next) {
        if (AsciiEqualNoCase(image->Key(), name)) {
            ++image->referenceCount;
            return image;
        }
    }
    auto* image = new CCachedImage(name);
    image->inCache = true;
    image->next = head;
    head = image;
    ++Cache().count;
    return image;
}

void ReleaseCachedImage(CCachedImage* image)
{
    if (image == nullptr || --image->referenceCount > 0)
        return;
    if (image->inCache && Cache().holds > 0)
        return; // a hold keeps it for the next sprite that asks
    if (image->inCache)
        Unlink(image);
    delete image;
}

CImageCacheHold::CImageCacheHold()
{
    ++Cache().holds;
}

CImageCacheHold::~CImageCacheHold()
{
    if (--Cache().holds == 0)
        DestroyUnreferenced();
}

int ImageCacheCount()
{
    return Cache().count;
}

void ReleaseImageCache()
{
    for (CCachedImage*& head : Cache().buckets) {
        while (head != nullptr) {
            CCachedImage* image = head;
            head = image->next;
            delete image;
        }
    }
    Cache().count = 0;
}
