#pragma once

#include "script/KeywordTable.h"

#include <bit>
#include <cstdint>
#include <cstring>

// The keyword index proper is the string tree; the lexer, which looks up every
// bare word, goes through this open-addressing table of case-folded words
// instead. Both are built from the same table, which has no two words equal
// without regard to case, so they always agree.
//
// Words are folded and compared eight bytes at a time. A slot holds a word's
// length and first folded chunk, so a word of up to eight bytes, most of
// them, is decided by one slot read; longer words compare the rest of their
// chunks too. The hash takes the same length and first chunk, so a lookup
// makes no pass over the word of its own. Over the 546 keywords it averages
// under 1.2 probes in 2048 slots.
class CFoldedKeywordHash {
public:
    static constexpr int kMaxLength = kPaddedKeywordText - 1;

    constexpr CFoldedKeywordHash()
    {
        int entry = 0;
        for (const CKeywordEntry& keyword : CKeywordTable) {
            // Every keyword is far shorter than the bound; it only guards the
            // copy (the tests check that every word is found).
            int length = 0;
            char padded[kPaddedKeywordText] = {};
            for (; length < kMaxLength && keyword.word[length] != '\0'; ++length)
                padded[length] = keyword.word[length];
            Slot slot;
            slot.first = FoldAscii8(Pack8(padded));
            slot.id = static_cast<std::uint16_t>(keyword.id);
            slot.entry = static_cast<std::uint16_t>(entry);
            slot.length = static_cast<std::uint8_t>(length);
            for (int chunk = 1; chunk < kChunks; ++chunk)
                rest[entry][chunk - 1] = FoldAscii8(Pack8(padded + 8 * chunk));
            std::uint32_t index = Hash(slot.first, length);
            while (slots[index].length != 0)
                index = (index + 1) & kMask;
            slots[index] = slot;
            ++entry;
        }
    }

    // text holds kPaddedKeywordText readable bytes; the first length count.
    int Find(const char* text, int length) const
    {
        if (length <= 0 || length > kMaxLength)
            return -1;
        const std::uint64_t first = FoldAscii8(Load8(text)) & ByteMask(length);
        for (std::uint32_t index = Hash(first, length);; index = (index + 1) & kMask) {
            const Slot& slot = slots[index];
            if (slot.length == 0)
                return -1;
            if (slot.length == length && slot.first == first && (length <= 8 || RestEqual(text, length, slot.entry)))
                return slot.id;
        }
    }

private:
    // Eight bytes of text at a time, in memory order: byte i of the text is the
    // byte that ByteMask(i + 1) keeps last.
    static std::uint64_t Load8(const char* text)
    {
        std::uint64_t chunk;
        std::memcpy(&chunk, text, sizeof chunk);
        return chunk;
    }

    // The same, byte by byte, for building the table at compile time.
    static constexpr std::uint64_t Pack8(const char* text)
    {
        std::uint64_t chunk = 0;
        for (int i = 0; i < 8; ++i) {
            const int shift = std::endian::native == std::endian::little ? 8 * i : 8 * (7 - i);
            chunk |= std::uint64_t{static_cast<unsigned char>(text[i])} << shift;
        }
        return chunk;
    }

    // The mask that keeps the first count (1..8) bytes of a loaded chunk.
    static std::uint64_t ByteMask(int count)
    {
        if (count >= 8)
            return ~std::uint64_t{0};
        if constexpr (std::endian::native == std::endian::little)
            return (std::uint64_t{1} << (8 * count)) - 1;
        else
            return ~(~std::uint64_t{0} >> (8 * count));
    }

    // ASCII case folding of eight bytes at once (the rule AsciiLower applies to
    // one): each byte from 'A' to 'Z' gains 0x20, every other byte stays.
    static constexpr std::uint64_t FoldAscii8(std::uint64_t chunk)
    {
        constexpr std::uint64_t kOnes = 0x0101010101010101u;
        constexpr std::uint64_t kHigh = kOnes * 0x80;
        const std::uint64_t low7 = chunk & ~kHigh;
        const std::uint64_t atLeastA = low7 + kOnes * (0x80 - 'A');
        const std::uint64_t aboveZ = low7 + kOnes * (0x80 - 'Z' - 1);
        const std::uint64_t upper = atLeastA & ~aboveZ & ~chunk & kHigh;
        return chunk | (upper >> 2);
    }

    static constexpr int kChunks = kPaddedKeywordText / 8;
    static constexpr std::uint32_t kSlots = 2048; // a power of two, about a quarter full
    static constexpr std::uint32_t kMask = kSlots - 1;

    struct Slot {
        std::uint64_t first = 0; // zero past the word
        std::uint16_t id = 0;
        std::uint16_t entry = 0; // the row of the chunks after the first
        std::uint8_t length = 0; // 0 marks an empty slot
    };

    static constexpr std::uint32_t Hash(std::uint64_t firstChunk, int length)
    {
        const std::uint64_t key = firstChunk ^ (static_cast<std::uint64_t>(length) << 59);
        return static_cast<std::uint32_t>((key * 0x9E3779B97F4A7C15u) >> 53); // the top 11 bits
    }

    bool RestEqual(const char* text, int length, int entry) const
    {
        std::uint64_t difference = 0;
        for (int chunk = 1; 8 * chunk < length; ++chunk) {
            const std::uint64_t folded = FoldAscii8(Load8(text + 8 * chunk)) & ByteMask(length - 8 * chunk);
            difference |= folded ^ rest[entry][chunk - 1];
        }
        return difference == 0;
    }

    Slot slots[kSlots] = {};
    std::uint64_t rest[kKeywordCount][kChunks - 1] = {}; // zero past the word
};

// Built by the compiler (in KeywordTable.cpp): lookups need no start-up and
// no guard.
extern const CFoldedKeywordHash kFoldedKeywords;

// The id of a keyword at the start of a text of at least kPaddedKeywordText
// readable bytes (the lexer's buffer and token text), read eight bytes at a
// time without a copy; -1 for a word that is not a keyword.
inline int KeywordIdInPaddedText(const char* text, int length)
{
    return kFoldedKeywords.Find(text, length);
}
