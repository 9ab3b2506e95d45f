/*
 * Turns a country's culture block into a list of culture indexes and back. Words become indexes on
 * reading and words again on writing, so the saved block does not depend on the table's numbering.
 */
#include "world/CountryCultures.h"

#include "data/CultureTable.h"
#include "script/BlockReader.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "script/PairValue.h"
#include "script/StringValue.h"

int CCountryCultures::Read(CTokenStream& stream)
{
    return ReadBlock(stream, [this](CTokenStream& s) {
        if (s.Key().type != KW_type) {
            s.ReportError("unknown lhs in culture");
            return -2;
        }
        if (s.Value().type != TOKEN_LBRACE)
            indexes.Add(CultureIndex(s.Value().text));
        return 0;
    });
}

CListValue* CCountryCultures::ToTree() const
{
    auto* list = new CListValue;
    for (int index : indexes)
        list->Add(MakePair(KW_type, new CStringValue(CultureWord(index))));
    return list;
}

bool CCountryCultures::Add(int cultureIndex)
{
    // Checked because ToTree looks each stored index up in the culture table; Read needs no such
    // check, as its indexes come from CultureIndex.
    if (!IsCultureIndex(cultureIndex))
        return false;
    indexes.Add(cultureIndex);
    return true;
}

bool CCountryCultures::Remove(int cultureIndex)
{
    return indexes.Remove(cultureIndex);
}
