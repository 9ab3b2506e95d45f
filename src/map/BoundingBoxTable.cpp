#include "map/BoundingBoxTable.h"

#include "map/LittleEndian.h"

CResult ReadBoundingBoxes(std::span<const std::uint8_t> bytes, CMapProvinces& provinces)
{
    if (bytes.size() < kBoundingBoxFileBytes) {
        return CResult::Failure("it needs " + std::to_string(kBoundingBoxFileBytes) + " bytes, the file has " +
                std::to_string(bytes.size()));
    }
    for (int p = 0; p < kMapProvinceCount; ++p) {
        const std::uint8_t* at = bytes.data() + static_cast<std::size_t>(p) * kBoundingBoxBytes;
        provinces.SetBoundingBox(p, BoundingBox{ReadLeInt32(at), ReadLeInt32(at + 4), ReadLeInt32(at + 8),
                                                ReadLeInt32(at + 12)});
    }
    return CResult::Ok();
}
