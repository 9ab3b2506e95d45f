#pragma once

#include <cstddef>

// The memory of value objects. Saving makes a value for nearly every field
// and lets the whole tree go right after printing it, by the hundred
// thousand: the small ones come from a free list of their size, refilled
// from large blocks that stay for the next tree, instead of one heap call
// each. Larger ones (and all of them in sanitizer builds, which watch each
// object's life) come from the heap. Values are made on one thread.
void* AllocateValue(std::size_t size);
// Gives back what AllocateValue answered for the same size.
void FreeValue(void* block, std::size_t size);

// Takes arrays (a list's items) from the value pool, like the values they
// hold: a record's list of a few items costs no heap call either.
template <class T>
struct CValuePoolAllocator {
    using value_type = T;

    CValuePoolAllocator() = default;
    template <class U>
    CValuePoolAllocator(const CValuePoolAllocator<U>& /*other*/)
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(AllocateValue(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) { FreeValue(block, count * sizeof(T)); }

    friend bool operator==(const CValuePoolAllocator& /*a*/, const CValuePoolAllocator& /*b*/) { return true; }
};
