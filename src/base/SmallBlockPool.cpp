#include "base/SmallBlockPool.h"

#include <new>

namespace {

// Sanitizer builds give each object a heap block of its own, whose life they
// watch.
#if defined(__SANITIZE_ADDRESS__)
#define TARNOWYN_POOL_SMALL_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARNOWYN_POOL_SMALL_BLOCKS 0
#endif
#endif
#ifndef TARNOWYN_POOL_SMALL_BLOCKS
#define TARNOWYN_POOL_SMALL_BLOCKS 1
#endif
constexpr bool kPooled = TARNOWYN_POOL_SMALL_BLOCKS;

// Values and list nodes hold numbers, pointers and strings: nothing aligned
// beyond a pointer, which lets the small ones take less room.
constexpr std::size_t kGrain = alignof(void*);
constexpr std::size_t kLargest = 64;
constexpr std::size_t kBlockSize = 64 * 1024;

struct CFreeBlock {
    CFreeBlock* next;
};

struct CPool {
    CFreeBlock* free[kLargest / kGrain] = {};
    // The part of the newest block that was never handed out.
    char* unused = nullptr;
    std::size_t unusedSize = 0;
};

CPool& Pool()
{
    static CPool pool;
    return pool;
}

std::size_t SizeClass(std::size_t size)
{
    return (size + kGrain - 1) / kGrain - 1;
}

} // namespace

void* AllocateSmallBlock(std::size_t size)
{
    if (!kPooled || size > kLargest)
        return ::operator new(size);
    CPool& pool = Pool();
    const std::size_t sizeClass = SizeClass(size);
    if (CFreeBlock* block = pool.free[sizeClass]) {
        pool.free[sizeClass] = block->next;
        return block;
    }
    const std::size_t rounded = (sizeClass + 1) * kGrain;
    if (pool.unusedSize < rounded) {
        // The rest of the old block is too small for this size: it is lost.
        pool.unused = static_cast<char*>(::operator new(kBlockSize));
        pool.unusedSize = kBlockSize;
    }
    void* block = pool.unused;
    pool.unused += rounded;
    pool.unusedSize -= rounded;
    return block;
}

void FreeSmallBlock(void* block, std::size_t size)
{
    if (!kPooled || size > kLargest)
        return ::operator delete(block);
    CPool& pool = Pool();
    const std::size_t sizeClass = SizeClass(size);
    pool.free[sizeClass] = new (block) CFreeBlock{pool.free[sizeClass]};
}
