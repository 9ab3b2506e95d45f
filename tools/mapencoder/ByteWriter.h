/*
 * The wider functions build on the narrower ones and add the next higher byte, so 0x123456 through
 * AppendLe24 becomes 56 34 12; bits above the written width are dropped.
 */
#pragma once

#include <cstdint>
#include <vector>

// Appends numbers little-endian, as every map table stores them.

inline void AppendLe16(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void AppendLe24(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    AppendLe16(out, value);
    out.push_back(static_cast<std::uint8_t>(value >> 16));
}

inline void AppendLe32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    AppendLe24(out, value);
    out.push_back(static_cast<std::uint8_t>(value >> 24));
}
