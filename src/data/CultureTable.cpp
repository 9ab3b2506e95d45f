/*
 * Maps culture words to indices and indices back to words and translated names, all through the
 * one table. CultureIndex searches an index built from the table's words on its first call, while
 * CultureWord and CultureName read the row directly. Row 0 is the common fallback: an unknown word
 * and an index out of range both end at "none".
 */
#include "data/CultureTable.h"

#include "data/TextDatabase.h"
#include "base/NameIndex.h"

#include <algorithm>
#include <array>

// A row's position is its culture index, and the numbers beside the rows only repeat it, so a new
// row in the middle would shift the indices after it. The first string is the word CultureIndex
// matches, the second the key CultureName translates. The spelling of a word matters as it stands:
// were "uzbehk" changed here, data holding the old form would no longer match and would get 0.
const CCultureEntry CultureTable[kCultureCount] = {
    {"none", "CULTURE_NONE"}, // 0
    {"italian", "CULTURE_ITALIAN"}, // 1
    {"german", "CULTURE_GERMAN"}, // 2
    {"arabic", "CULTURE_ARABIC"}, // 3
    {"iberian", "CULTURE_IBERIAN"}, // 4
    {"gaelic", "CULTURE_GAELIC"}, // 5
    {"basque", "CULTURE_BASQUE"}, // 6
    {"french", "CULTURE_FRENCH"}, // 7
    {"russian", "CULTURE_RUSSIAN"}, // 8
    {"anglosaxon", "CULTURE_ANGLOSAXON"}, // 9
    {"berber", "CULTURE_BERBER"}, // 10
    {"scandinavian", "CULTURE_SCANDINAVIAN"}, // 11
    {"ugric", "CULTURE_UGRIC"}, // 12
    {"slavonic", "CULTURE_SLAVONIC"}, // 13
    {"greek", "CULTURE_GREEK"}, // 14
    {"zapotek", "CULTURE_ZAPOTEK"}, // 15
    {"mayan", "CULTURE_MAYAN"}, // 16
    {"aztek", "CULTURE_AZTEK"}, // 17
    {"romanian", "CULTURE_ROMANIAN"}, // 18
    {"magyar", "CULTURE_MAGYAR"}, // 19
    {"albanian", "CULTURE_ALBANIAN"}, // 20
    {"japanese", "CULTURE_JAPANESE"}, // 21
    {"iroquis", "CULTURE_IROQUIS"}, // 22
    {"indian", "CULTURE_INDIAN"}, // 23
    {"sikh", "CULTURE_SIKH"}, // 24
    {"andean", "CULTURE_ANDEAN"}, // 25
    {"czech", "CULTURE_CZECH"}, // 26
    {"dutch", "CULTURE_DUTCH"}, // 27
    {"georgian", "CULTURE_GEORGIAN"}, // 28
    {"slovak", "CULTURE_SLOVAK"}, // 29
    {"maltese", "CULTURE_MALTESE"}, // 30
    {"canary", "CULTURE_CANARY"}, // 31
    {"hawaiian", "CULTURE_HAWAIIAN"}, // 32
    {"madagasque", "CULTURE_MADAGASQUE"}, // 33
    {"tuareg", "CULTURE_TUAREG"}, // 34
    {"senegambian", "CULTURE_SENEGAMBIAN"}, // 35
    {"dyola", "CULTURE_DYOLA"}, // 36
    {"malay", "CULTURE_MALAY"}, // 37
    {"filippine", "CULTURE_FILIPPINE"}, // 38
    {"javan", "CULTURE_JAVAN"}, // 39
    {"melanese", "CULTURE_MELANESE"}, // 40
    {"aborigin", "CULTURE_ABORIGIN"}, // 41
    {"polynese", "CULTURE_POLYNESE"}, // 42
    {"nubian", "CULTURE_NUBIAN"}, // 43
    {"somali", "CULTURE_SOMALI"}, // 44
    {"bantu", "CULTURE_BANTU"}, // 45
    {"huron", "CULTURE_HURON"}, // 46
    {"cherokee", "CULTURE_CHEROKEE"}, // 47
    {"creek", "CULTURE_CREEK"}, // 48
    {"navajo", "CULTURE_NAVAJO"}, // 49
    {"dakota", "CULTURE_DAKOTA"}, // 50
    {"shawnee", "CULTURE_SHAWNEE"}, // 51
    {"delaware", "CULTURE_DELAWARE"}, // 52
    {"armenian", "CULTURE_ARMENIAN"}, // 53
    {"baluchi", "CULTURE_BALUCHI"}, // 54
    {"turkish", "CULTURE_TURKISH"}, // 55
    {"persian", "CULTURE_PERSIAN"}, // 56
    {"kurdish", "CULTURE_KURDISH"}, // 57
    {"mongol", "CULTURE_MONGOL"}, // 58
    {"afghani", "CULTURE_AFGHANI"}, // 59
    {"uzbehk", "CULTURE_UZBEHK"}, // 60
    {"khazak", "CULTURE_KHAZAK"}, // 61
    {"lithuanian", "CULTURE_LITHUANIAN"}, // 62
    {"polish", "CULTURE_POLISH"}, // 63
    {"swahili", "CULTURE_SWAHILI"}, // 64
    {"thai", "CULTURE_THAI"}, // 65
    {"vietnamese", "CULTURE_VIETNAMESE"}, // 66
    {"burmanese", "CULTURE_BURMANESE"}, // 67
    {"khmer", "CULTURE_KHMER"}, // 68
    {"indonesian", "CULTURE_INDONESIAN"}, // 69
    {"korean", "CULTURE_KOREAN"}, // 70
    {"tibetan", "CULTURE_TIBETAN"}, // 71
    {"han", "CULTURE_HAN"}, // 72
    {"manchu", "CULTURE_MANCHU"}, // 73
    {"swiss", "CULTURE_SWISS"}, // 74
    {"cantonese", "CULTURE_CANTONESE"}, // 75
    {"ethiopian", "CULTURE_ETHIOPIAN"}, // 76
    {"laotian", "CULTURE_LAOTIAN"}, // 77
    {"cambodian", "CULTURE_CAMBODIAN"}, // 78
    {"kongolese", "CULTURE_KONGOLESE"}, // 79
    {"shona", "CULTURE_SHONA"}, // 80
    {"mali", "CULTURE_MALI"}, // 81
    {"yorumba", "CULTURE_YORUMBA"}, // 82
    {"aka", "CULTURE_AKA"}, // 83
    {"ashanti", "CULTURE_ASHANTI"}, // 84
    {"ruthenian", "CULTURE_RUTHENIAN"}, // 85
    {"aleutian", "CULTURE_ALEUTIAN"}, // 86
    {"mesoamerican", "CULTURE_MESOAMERICAN"}, // 87
    {"mississippian", "CULTURE_MISSISSIPPIAN"}, // 88
    {"abenaki", "CULTURE_ABENAKI"}, // 89
    {"naskapi", "CULTURE_NASKAPI"}, // 90
    {"inuit", "CULTURE_INUIT"}, // 91
    {"cree", "CULTURE_CREE"}, // 92
    {"caribbean", "CULTURE_CARIBBEAN"}, // 93
    {"guajiro", "CULTURE_GUAJIRO"}, // 94
    {"patagonian", "CULTURE_PATAGONIAN"}, // 95
    {"amazonian", "CULTURE_AMAZONIAN"}, // 96
    {"teremembe", "CULTURE_TEREMEMBE"}, // 97
    {"tupinamba", "CULTURE_TUPINAMBA"}, // 98
    {"mataco", "CULTURE_MATACO"}, // 99
    {"baltic", "CULTURE_BALTIC"}, // 100
    {"ukrainian", "CULTURE_UKRAINIAN"}, // 101
    {"syrian", "CULTURE_SYRIAN"}, // 102
    {"altai", "CULTURE_ALTAI"}, // 103
    {"hindi", "CULTURE_HINDI"}, // 104
    {"dravidian", "CULTURE_DRAVIDIAN"}, // 105
    {"gujarati", "CULTURE_GUJARATI"}, // 106
    {"bengali", "CULTURE_BENGALI"}, // 107
    {"marathi", "CULTURE_MARATHI"}, // 108
};

namespace {

// Copies the word of each row into a plain list, because the index is built from single names and
// the table holds pairs. The order is kept, so a position found in the index is also the row in
// CultureTable: "german" is entry 2 in both.
CNameIndex MakeWordIndex()
{
    // This array ends with the function, while the strings it points to are literals that last as
    // long as the program.
    std::array<const char*, kCultureCount> words{};
    for (int index = 0; index < kCultureCount; ++index)
        words[static_cast<std::size_t>(index)] = CultureTable[index].word;
    return CNameIndex(words);
}

} // namespace

int CultureIndex(const char* word)
{
    // Built once, on the first call, and kept for later ones, so a lookup does not pay for copying
    // the words again.
    static const CNameIndex words = MakeWordIndex();
    // A miss is negative and becomes 0, the same answer as for "none", so a caller cannot tell the
    // two apart from the result. "italian" gives 1.
    return std::max(words.Find(word), 0);
}

const char* CultureWord(int index)
{
    // The index is checked before the table is read, so a bad one gives "none" instead of reading
    // outside the array. A word that CultureIndex did not know therefore comes back as "none", not
    // as it was written.
    return CultureTable[IsCultureIndex(index) ? index : 0].word;
}

const char* CultureName(int index)
{
    // Uses the same fallback as CultureWord, but on the text key: 2 translates CULTURE_GERMAN, and
    // a rejected index translates CULTURE_NONE.
    return Translate(CultureTable[IsCultureIndex(index) ? index : 0].textKey);
}
