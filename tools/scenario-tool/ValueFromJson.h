#pragma once

#include "base/Result.h"

#include <nlohmann/json.hpp>
#include <cstddef>
#include <string>
#include <string_view>

class CValue;

// A place in JSON, put into words only when a message needs it:
// "$.country[2].badboy". A child refers to its parent, which must outlive it.
class CJsonPath {
public:
    CJsonPath() = default; // the whole document, "$"
    CJsonPath(const CJsonPath& parent, std::string_view key) : parent(&parent), key(key) {}
    CJsonPath(const CJsonPath& parent, std::size_t index) : parent(&parent), index(index), isIndex(true) {}

    std::string Text() const;

private:
    const CJsonPath* parent = nullptr;
    std::string_view key;
    std::size_t index = 0;
    bool isIndex = false;
};

// The value tree of JSON in the form CJsonPrinter writes (see there). A
// failure names the JSON path of the part that is no value ("$.country[2]
// .badboy: null is no scenario value") and makes nothing.
CResult ValueFromJson(const nlohmann::ordered_json& json, const CJsonPath& path, CValue*& made);

// "key = value" for a key word; the value is held by the pair.
CValue* MakeWordPair(const std::string& key, CValue* value);
