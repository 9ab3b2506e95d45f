#pragma once

#include "base/ObjectList.h"

class CListValue;
class CTokenStream;

// The cultures of a country, as culture indexes in file order (repeats
// kept).
class CCountryCultures {
public:
    CCountryCultures() = default;
    CCountryCultures(const CCountryCultures&) = delete;
    CCountryCultures& operator=(const CCountryCultures&) = delete;

    // The block after "culture = {": each "type" names a culture by its word
    // (bare or quoted, any case; an unknown word gives culture 0, "none").
    // Any other key is reported and passed over. 0 at the closing brace, -1
    // at the end of the file.
    int Read(CTokenStream& stream);
    // One quoted "type" per entry, in order.
    CListValue* ToTree() const;

    // Appends a culture index; false (and nothing added) outside the table.
    bool Add(int cultureIndex);
    // Removes the first entry of the index; false when there is none.
    bool Remove(int cultureIndex);
    bool Contains(int cultureIndex) const { return indexes.Contains(cultureIndex); }
    int Count() const { return indexes.Count(); }

    CObjectList<int> indexes;
};
