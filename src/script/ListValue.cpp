/*
 * Holds counted pointers to values: each non-null entry owns one count, taken on adding and given
 * back on removal or destruction. Absorbing another list moves its counts over instead, and a
 * clone shares the items under counts of its own.
 */
#include "script/ListValue.h"

#include "script/ScriptWriter.h"
#include "script/Token.h"

#include <algorithm>

CListValue::~CListValue()
{
    for (CValue* item : items) {
        if (item != nullptr)
            item->Release();
    }
}

void CListValue::Add(CValue* value)
{
    if (value != nullptr)
        value->Retain();
    // Most lists are a record's handful of fields: room for them at once.
    if (items.empty())
        items.reserve(8);
    items.push_back(value);
}

void CListValue::Remove(CValue* value)
{
    // Only the first match goes: an object added twice stays in once, with its other count.
    const auto found = std::find(items.begin(), items.end(), value);
    if (found == items.end())
        return;
    items.erase(found);
    if (value != nullptr)
        value->Release();
}

bool CListValue::Contains(const CValue* value) const
{
    return std::find(items.begin(), items.end(), value) != items.end();
}

void CListValue::Absorb(CValue* value)
{
    CListValue* other = value != nullptr && value->Type() == VALUE_LIST ? value->AsList() : nullptr;
    if (other == nullptr || other == this) {
        Add(value);
        return;
    }
    // The items change hands with their counts as they are.
    items.insert(items.end(), other->items.begin(), other->items.end());
    // Emptied first, so that the other list's destructor can't release counts this list now owns.
    other->items.clear();
    // The pair frees a list nobody held; one held elsewhere lives on, empty.
    other->Retain();
    other->Release();
}

void CListValue::Print(CScriptWriter& out, int depth) const
{
    out.Word(TOKEN_LBRACE);
    const CValue* first = items.empty() ? nullptr : items.front();
    // Four pairs at depth 2 take several lines, at depth 3 just one. A null first item counts as a
    // pair here.
    const bool severalLines = depth < 3 && items.size() > 3 && (first == nullptr || !first->IsData());
    if (severalLines)
        out.LineBreak(depth + 1);
    for (const CValue* item : items) {
        if (item != nullptr)
            item->Print(out, depth + 1);
        if (severalLines)
            out.LineBreak(depth + 1);
    }
    out.Word(TOKEN_RBRACE);
}

CValue* CListValue::Clone() const
{
    auto* copy = new CListValue;
    for (CValue* item : items)
        copy->Add(item);
    return copy;
}
