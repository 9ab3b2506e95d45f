#pragma once

#include "base/Result.h"

#include <nlohmann/json.hpp>
#include <string>

class CValue;

// The value tree of JSON in the form CJsonPrinter writes (see there). A
// failure names the JSON path of the part that is no value ("$.country[2]
// .badboy: null is no scenario value") and makes nothing.
CResult ValueFromJson(const nlohmann::ordered_json& json, const std::string& path, CValue*& made);

// "key = value" for a key word; the value is held by the pair.
CValue* MakeWordPair(const std::string& key, CValue* value);
