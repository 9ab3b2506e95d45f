#include "base/SmallBlockPool.h"

#include <gtest/gtest.h>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct CTakenBlock {
    unsigned char* bytes;
    std::size_t size;
    unsigned char mark;
};

CTakenBlock Take(std::size_t size, unsigned char mark)
{
    auto* bytes = static_cast<unsigned char*>(AllocateSmallBlock(size));
    std::memset(bytes, mark, size);
    return {bytes, size, mark};
}

// Each block still holds the mark it was filled with: no other block was
// handed out over it.
void ExpectIntact(const std::vector<CTakenBlock>& blocks)
{
    for (const CTakenBlock& block : blocks) {
        for (std::size_t i = 0; i < block.size; ++i)
            ASSERT_EQ(block.bytes[i], block.mark) << "a block of " << block.size << " bytes, at byte " << i;
    }
}

// Blocks of every size up to and beyond the pooled ones, given back in part
// and taken again in another order, never overlap one still in use, and each
// is aligned for the pointers and numbers the pool's objects hold.
TEST(SmallBlockPool, BlocksInUseNeverOverlap)
{
    std::vector<CTakenBlock> blocks;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t size = 1; size <= 80; ++size)
            blocks.push_back(Take(size, static_cast<unsigned char>(blocks.size() % 251 + 1)));
    }
    for (const CTakenBlock& block : blocks)
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.bytes) % alignof(void*), 0u) << block.size;
    ExpectIntact(blocks);

    std::vector<CTakenBlock> kept;
    std::vector<std::size_t> givenBack;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (i % 3 != 0) { // rounds of 80 sizes: each size is given back in some rounds, kept in others
            FreeSmallBlock(blocks[i].bytes, blocks[i].size);
            givenBack.push_back(blocks[i].size);
        } else {
            kept.push_back(blocks[i]);
        }
    }
    for (auto size = givenBack.rbegin(); size != givenBack.rend(); ++size)
        kept.push_back(Take(*size, static_cast<unsigned char>(kept.size() % 251 + 1)));
    ExpectIntact(kept);
    for (const CTakenBlock& block : kept)
        FreeSmallBlock(block.bytes, block.size);
}

} // namespace
