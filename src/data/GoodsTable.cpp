#include "data/GoodsTable.h"

#include "data/TextDatabase.h"
#include "base/AsciiCase.h"

const char* const GoodsWordTable[kGoodsCount] = {
    "NOTHING", "CLO",     "GOLD",   "COT",  "FISH", "FURS", "GRAI", "IVOR", "METAL", "MINERAL", "ORIENT",
    "NAVS",    "SALT",    "SLAV",   "SPIC", "SUG",  "TOB",  "WINE", "WOOL", "TEA",   "COFFEE",
};

namespace {

constexpr int kGrain = 6;

} // namespace

int GoodsFromWord(const char* word)
{
    if (word == nullptr)
        return 0;
    for (int code = 0; code < kGoodsCount; ++code) {
        if (AsciiEqualNoCase(GoodsWordTable[code], word))
            return code;
    }
    return 0;
}

const char* GoodsText(int code)
{
    return Translate(GoodsWordTable[code >= 1 && code < kGoodsCount ? code : kGrain]);
}
