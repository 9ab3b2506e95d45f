#pragma once

#include <cstdint>

// The map's display flags: one word that the map modes set and that tile
// decoding and drawing consult.

// Owner borders: tile decoding turns border entries into the colour-only
// border records where owners differ.
inline constexpr std::uint32_t kDisplayOwnerBorders = 0x4000;
// Provinces draw their landscape decorations.
inline constexpr std::uint32_t kDisplayLandscape = 0x2;

std::uint32_t MapDisplayFlags();
void SetMapDisplayFlags(std::uint32_t flags);
