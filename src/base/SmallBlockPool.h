#pragma once

#include <cstddef>

// The memory of the small objects that come and go by the ten thousand:
// saving makes a value for nearly every field and lets the whole tree go
// right after printing it, and opening a scenario frees every list node of
// the open one and makes those of the next. Blocks of up to 64 bytes come
// from a free list of their size, refilled from large blocks that stay for
// the next use, instead of one heap call each. Larger ones (and all of them
// in sanitizer builds, which watch each object's life) come from the heap.
// Blocks are aligned for a pointer, and taken and given back on one thread.
void* AllocateSmallBlock(std::size_t size);
// Gives back what AllocateSmallBlock answered for the same size.
void FreeSmallBlock(void* block, std::size_t size);

// Takes arrays (a list value's items) from the pool, like the values they
// hold: a record's list of a few items costs no heap call either.
template <class T>
struct CSmallBlockAllocator {
    using value_type = T;

    CSmallBlockAllocator() = default;
    template <class U>
    CSmallBlockAllocator(const CSmallBlockAllocator<U>& /*other*/)
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(AllocateSmallBlock(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) { FreeSmallBlock(block, count * sizeof(T)); }

    friend bool operator==(const CSmallBlockAllocator& /*a*/, const CSmallBlockAllocator& /*b*/) { return true; }
};
