/*
 * Builds the text recursively from the root "$" outward.
 */
#include "JsonPath.h"

std::string CJsonPath::Text() const
{
    if (parent == nullptr)
        return "$";
    return parent->Text() + (isIndex ? "[" + std::to_string(index) + "]" : "." + std::string(key));
}
