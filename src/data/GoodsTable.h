#pragma once

// The trade goods of provinces: codes 0 to 20, the words that name them in
// the province database, and the texts the panels show.

inline constexpr int kGoodsCount = 21;

// The words by code ("NOTHING", "CLO", ... "COFFEE"); also the text keys of
// their display names.
extern const char* const GoodsWordTable[kGoodsCount];

// The code of a word, without regard to case; 0 for a word not in the table.
int GoodsFromWord(const char* word);

// The translated name of a code; any code outside 1..20 (0 included) shows
// the name of grain.
const char* GoodsText(int code);
