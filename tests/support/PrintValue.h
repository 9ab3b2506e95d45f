#pragma once

#include <string>

class CValue;

// What printing the value at the depth writes to a file, byte for byte.
std::string PrintValue(const CValue& value, int depth = 0);
