#pragma once

#include <string>

class CValue;

// What printing the value at the depth writes to a file, byte for byte.
std::string PrintValue(const CValue& value, int depth = 0);

// What "key = tree" writes at the depth, byte for byte (the pair takes the
// tree; both are released).
std::string PrintField(int keywordId, CValue* tree, int depth);
