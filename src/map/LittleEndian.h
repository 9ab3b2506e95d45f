#pragma once

#include <cstdint>

// The map tables store every number little-endian; they are decoded byte by
// byte so that neither the host's byte order nor alignment matters.

inline std::uint32_t ReadLe24(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16);
}

inline std::uint32_t ReadLe32(const std::uint8_t* p)
{
    return ReadLe24(p) | (static_cast<std::uint32_t>(p[3]) << 24);
}

inline std::int32_t ReadLeInt32(const std::uint8_t* p)
{
    return static_cast<std::int32_t>(ReadLe32(p));
}
