/*
 * Reads and writes the establishment flags through the shared flag-block functions, which match
 * keys by position.
 */
#include "world/Establishments.h"

#include "script/KeywordTable.h"
#include "world/KeywordFlags.h"

// Entry i names flags[i], so both must keep the same order.
const int CEstablishments::kKeywords[kCount] = {
    KW_colonyamerica, KW_colonyafrica, KW_colonysiberia, KW_colonyoceania, KW_tpindia, KW_tpchina, KW_tpjapan,
};

int CEstablishments::Read(CTokenStream& stream)
{
    return ReadKeywordFlags(stream, kKeywords, flags, "Establishments : Unexpected field");
}

CListValue* CEstablishments::ToTree() const
{
    return KeywordFlagsTree(kKeywords, flags);
}
