/*
 * Reads and writes the discovery flags by handing its keyword table and flag array to the shared
 * flag-block functions.
 */
#include "world/Discoveries.h"

#include "script/KeywordTable.h"
#include "world/KeywordFlags.h"

// A keyword's position is the index of its flag, so reordering the table changes which flag it
// sets.
const int CDiscoveries::kKeywords[kCount] = {
    KW_america,   KW_asia,        KW_quebec,     KW_greatlake,   KW_capehorn, KW_goodhope,
    KW_hudsonbay, KW_alaska,      KW_panama,     KW_inlandchina, KW_amazones, KW_northam,
    KW_india,     KW_kamtchatska, KW_california, KW_pacific,     KW_australia,
};

int CDiscoveries::Read(CTokenStream& stream)
{
    return ReadKeywordFlags(stream, kKeywords, flags, "Discoveries : Unexpected field");
}

CListValue* CDiscoveries::ToTree() const
{
    return KeywordFlagsTree(kKeywords, flags);
}
