#pragma once

#include <span>
#include <utility>
#include <vector>

// A fixed table of names, sorted for finding a name without regard to ASCII
// case in a few comparisons rather than a walk through the table. The names
// must outlive the index (they are the program's built-in tables).
class CNameIndex {
public:
    explicit CNameIndex(std::span<const char* const> names);

    // The position of the first name in the table equal to the text without
    // regard to case; -1 when there is none, and for null.
    int Find(const char* name) const;

private:
    // (name, position), ordered by name and, among equal names, by position.
    std::vector<std::pair<const char*, int>> sorted;
};
