#pragma once

#include "base/Result.h"

#include <string>

class CJsonTape;

// The open scenario as JSON text: the value trees that Save writes, each top-level
// statement under its keyword. "header" and "globaldata" are objects,
// "history" the array of its entries; "province", "cot", "country" and
// "event" are arrays of every statement of that keyword, in saved order
// (empty when there is none). Values are as CJsonPrinter writes them.
std::string ScenarioToJson();

// The scenario text of JSON in that form (top-level keys in any order, each
// optional), in Save's order of statements, for the reader to take. A
// failure names the JSON path: a key that is not one of those above, a part
// of the wrong type, a value the script cannot hold, a key given twice in one
// object.
CResult ScenarioTextFromJson(const CJsonTape& tape, std::string& text);
