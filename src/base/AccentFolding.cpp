#include "base/AccentFolding.h"

#include "base/AsciiCase.h"

namespace {

// The folded form of the bytes 0x80 to 0xFF; null keeps the byte.
const char* const kUpperHalf[128] = {
    // 0x80
    nullptr, nullptr, nullptr, "f", nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, "s", nullptr, "oe", nullptr, "z", nullptr,
    // 0x90
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, "s", nullptr, "oe", nullptr, "z", "y",
    // 0xA0
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    // 0xB0
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    // 0xC0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    // 0xD0 (0xD7 is the multiplication sign)
    "d", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", "th", "ss",
    // 0xE0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    // 0xF0 (0xF7 is the division sign)
    "d", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", "th", "y",
};

} // namespace

std::string FoldCaseAndAccents(std::string_view text)
{
    std::string folded;
    folded.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const char* spelled = byte >= 0x80 ? kUpperHalf[byte - 0x80] : nullptr;
        if (spelled != nullptr)
            folded += spelled;
        else
            folded += static_cast<char>(AsciiLower(byte));
    }
    return folded;
}
