#pragma once

#include <nlohmann/json.hpp>

class CValue;

// A value tree as JSON (UTF-8, in the tree's order), losing nothing that
// reading the saved text back would keep:
// - a block of "key = value" pairs is an object; a key that occurs more
//   than once, each time right after the last, is "key[]" with the array of
//   its values; any other block (plain items, pairs among items, a key
//   coming back after others) is an array, a pair in it {"=": [key, value]};
// - whole numbers are integers, decimals are numbers with a point (saved
//   with three decimals), yes and no are true and false;
// - quoted texts and bare words (tags, keywords) are strings; a quoted text
//   that would read back as a keyword is {"quoted": text}, and a number kept
//   as read in another form than the saved one is {"number": text};
// - a reference { type = T id = I } is the object {"type": T, "id": I}.
nlohmann::ordered_json JsonFromValue(CValue& value);

// The word a pair's key is written as.
std::string KeyWord(CValue& pair);
