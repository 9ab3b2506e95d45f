#include "base/NameIndex.h"

#include "base/AsciiCase.h"

#include <algorithm>

CNameIndex::CNameIndex(std::span<const char* const> names)
{
    sorted.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        sorted.emplace_back(names[i], static_cast<int>(i));
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return AsciiCompareNoCase(a.first, b.first) < 0; });
}

int CNameIndex::Find(const char* name) const
{
    if (name == nullptr)
        return -1;
    const auto first = std::lower_bound(sorted.begin(), sorted.end(), name, [](const auto& entry, const char* text) {
        return AsciiCompareNoCase(entry.first, text) < 0;
    });
    return first != sorted.end() && AsciiEqualNoCase(first->first, name) ? first->second : -1;
}
