#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A fixed table of names, hashed for finding a name without regard to ASCII
// case in about one comparison rather than a walk through the table. The
// names must outlive the index (they are the program's built-in tables).
class CNameIndex {
public:
    explicit CNameIndex(std::span<const char* const> names);

    // The position of the first name in the table equal to the text without
    // regard to case; -1 when there is none, and for null.
    int Find(const char* name) const;

private:
    // The hash of the name with its letters folded, so that names equal
    // without regard to case meet in one chain.
    static std::uint32_t Hash(const char* name);

    std::vector<const char*> table;
    // Open addressing, a power of two at least twice the table: position + 1
    // of the name that took the slot, 0 for an empty slot.
    std::vector<int> slots;
};
