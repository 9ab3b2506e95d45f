/*
 * Reads and writes blocks of yes/no flags for classes that supply a keyword array and a flag array
 * in the same order.
 */
#include "world/KeywordFlags.h"

#include "script/BlockReader.h"
#include "script/BoolValue.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "script/PairValue.h"

#include <cstddef>

int ReadKeywordFlags(CTokenStream& stream, std::span<const int> keywords, std::span<bool> flags,
                     const char* unexpectedMessage)
{
    return ReadBlock(stream, [&](CTokenStream& s) {
        const int key = s.Key().type;
        // Stops at the shorter of the two spans, so neither is read past its end.
        for (std::size_t i = 0; i < keywords.size() && i < flags.size(); ++i) {
            if (keywords[i] == key) {
                // Assigned either way: a later "no" clears an earlier "yes" for the same key, and
                // any value other than yes counts as no.
                flags[i] = s.Value().type == KW_yes;
                return 0;
            }
        }
        s.ReportError(unexpectedMessage);
        return -2;
    });
}

CListValue* KeywordFlagsTree(std::span<const int> keywords, std::span<const bool> flags)
{
    auto* list = new CListValue;
    for (std::size_t i = 0; i < keywords.size() && i < flags.size(); ++i)
        list->Add(MakePair(keywords[i], new CBoolValue(flags[i])));
    return list;
}
