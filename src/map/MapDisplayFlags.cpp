/*
 * Holds one word for the whole program; setting replaces every bit.
 */
#include "map/MapDisplayFlags.h"

namespace {

std::uint32_t displayFlags = 0;

} // namespace

std::uint32_t MapDisplayFlags()
{
    return displayFlags;
}

void SetMapDisplayFlags(std::uint32_t flags)
{
    displayFlags = flags;
}
