#include "map/BoundingBoxTable.h"

#include "map/LittleEndian.h"

bool ReadBoundingBoxes(std::span<const std::uint8_t> bytes, CMapProvinces& provinces, std::string& error)
{
    if (bytes.size() < kBoundingBoxFileBytes) {
        error = "it needs " + std::to_string(kBoundingBoxFileBytes) + " bytes, the file has " +
                std::to_string(bytes.size());
        return false;
    }
    for (int p = 0; p < kMapProvinceCount; ++p) {
        const std::uint8_t* at = bytes.data() + static_cast<std::size_t>(p) * kBoundingBoxBytes;
        provinces.SetBoundingBox(p, BoundingBox{ReadLeInt32(at), ReadLeInt32(at + 4), ReadLeInt32(at + 8),
                                                ReadLeInt32(at + 12)});
    }
    return true;
}
