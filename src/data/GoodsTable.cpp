/*
 * Maps goods words to codes and codes to translated names. A code is the word's place in
 * GoodsWordTable, so the order there must stay.
 */
#include "data/GoodsTable.h"

#include "data/TextDatabase.h"
#include "base/NameIndex.h"

#include <algorithm>

const char* const GoodsWordTable[kGoodsCount] = {
    "NOTHING", "CLO",     "GOLD",   "COT",  "FISH", "FURS", "GRAI", "IVOR", "METAL", "MINERAL", "ORIENT",
    "NAVS",    "SALT",    "SLAV",   "SPIC", "SUG",  "TOB",  "WINE", "WOOL", "TEA",   "COFFEE",
};

namespace {

constexpr int kGrain = 6;

} // namespace

int GoodsFromWord(const char* word)
{
    static const CNameIndex words(GoodsWordTable);
    // A negative answer becomes 0, so an unknown word looks the same as NOTHING.
    return std::max(words.Find(word), 0);
}

const char* GoodsText(int code)
{
    return Translate(GoodsWordTable[code >= 1 && code < kGoodsCount ? code : kGrain]);
}
