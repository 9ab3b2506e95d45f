/*
 * Decodes the provinces' bounding boxes from a byte table and hands them to the province records.
 * ReadBoundingBoxes works in two passes, first decoding and checking with BoxFitsTheWorld, then
 * storing. A failure in the first pass therefore leaves the records as they were.
 */
#include "map/BoundingBoxTable.h"

#include "map/LittleEndian.h"

#include <cstdlib>
#include <vector>

bool BoxFitsTheWorld(const BoundingBox& box)
{
    const auto inside = [](std::int32_t value, std::int32_t low, std::int32_t high) {
        return value >= low && value <= high;
    };
    // The range tests come first, so the differences below cannot overflow. The absolute value
    // lets a box with swapped corners through; CMap skips such boxes when marking tiles.
    return inside(box.x1, -WORLD_WIDTH, 2 * WORLD_WIDTH) && inside(box.x2, -WORLD_WIDTH, 2 * WORLD_WIDTH) &&
           inside(box.y1, 0, WORLD_HEIGHT) && inside(box.y2, 0, WORLD_HEIGHT) &&
           std::abs(box.x2 - box.x1) <= WORLD_WIDTH && std::abs(box.y2 - box.y1) <= WORLD_HEIGHT;
}

CResult ReadBoundingBoxes(std::span<const std::uint8_t> bytes, CMapProvinces& provinces)
{
    // A longer file is accepted and its extra bytes are ignored.
    if (bytes.size() < kBoundingBoxFileBytes) {
        return CResult::Failure("it needs " + std::to_string(kBoundingBoxFileBytes) + " bytes, the file has " +
                std::to_string(bytes.size()));
    }
    std::vector<BoundingBox> boxes;
    boxes.reserve(kMapProvinceCount);
    for (int p = 0; p < kMapProvinceCount; ++p) {
        // Province 2, for example, starts at byte 32.
        const std::uint8_t* at = bytes.data() + static_cast<std::size_t>(p) * kBoundingBoxBytes;
        const BoundingBox box{ReadLeInt32(at), ReadLeInt32(at + 4), ReadLeInt32(at + 8), ReadLeInt32(at + 12)};
        if (!BoxFitsTheWorld(box)) {
            return CResult::Failure("the box of province " + std::to_string(p) + " (" + std::to_string(box.x1) +
                                    ", " + std::to_string(box.y1) + ", " + std::to_string(box.x2) + ", " +
                                    std::to_string(box.y2) + ") does not fit a world of " +
                                    std::to_string(WORLD_WIDTH) + " x " + std::to_string(WORLD_HEIGHT) + " pixels");
        }
        boxes.push_back(box);
    }
    for (int p = 0; p < kMapProvinceCount; ++p)
        provinces.SetBoundingBox(p, boxes[static_cast<std::size_t>(p)]);
    return CResult::Ok();
}
