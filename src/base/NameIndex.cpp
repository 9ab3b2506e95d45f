/*
 * Builds a hash table over a fixed name list once, then looks names up by linear probing. The
 * constructor itself calls Find to skip duplicates, so slots must be sized and zeroed before the
 * first name goes in.
 */
#include "base/NameIndex.h"

#include "base/AsciiCase.h"

CNameIndex::CNameIndex(std::span<const char* const> names) : table(names.begin(), names.end())
{
    std::size_t size = 2;
    // Five names get 16 slots. At least half the slots stay empty, which guarantees that the
    // probing loops end.
    while (size < 2 * table.size())
        size *= 2;
    slots.assign(size, 0);
    const std::size_t mask = size - 1;
    for (std::size_t position = 0; position < table.size(); ++position) {
        if (Find(table[position]) >= 0)
            continue; // an earlier equal name keeps its place
        std::size_t slot = Hash(table[position]) & mask;
        while (slots[slot] != 0)
            slot = (slot + 1) & mask;
        slots[slot] = static_cast<int>(position) + 1;
    }
}

std::uint32_t CNameIndex::Hash(const char* name)
{
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (const char* p = name; *p != '\0'; ++p)
        hash = (hash ^ AsciiLower(static_cast<unsigned char>(*p))) * 16777619u;
    return hash;
}

int CNameIndex::Find(const char* name) const
{
    if (name == nullptr)
        return -1;
    const std::size_t mask = slots.size() - 1;
    // The mask wraps the probe from the last slot to slot 0. An empty slot proves the name absent,
    // because entries are never removed.
    for (std::size_t slot = Hash(name) & mask; slots[slot] != 0; slot = (slot + 1) & mask) {
        const int position = slots[slot] - 1;
        if (AsciiEqualNoCase(table[static_cast<std::size_t>(position)], name))
            return position;
    }
    return -1;
}
