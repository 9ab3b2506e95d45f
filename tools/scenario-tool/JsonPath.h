#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A place in JSON, put into words only when a message needs it:
// "$.country[2].badboy". A child refers to its parent, which must outlive it.
class CJsonPath {
public:
    CJsonPath() = default; // the whole document, "$"
    CJsonPath(const CJsonPath& within, std::string_view name) : parent(&within), key(name) {}
    CJsonPath(const CJsonPath& within, std::size_t place) : parent(&within), index(place), isIndex(true) {}

    std::string Text() const;

private:
    const CJsonPath* parent = nullptr;
    std::string_view key;
    std::size_t index = 0;
    bool isIndex = false;
};
