#pragma once

#include "base/SmallBlockPool.h"
#include "script/Value.h"

#include <vector>

// A brace list of values, each held (counted) by the list. Printed on several
// lines, one item per line, when it is shallower than depth 3, has more than
// three items and starts with a pair; otherwise on one line.
class CListValue : public CCollectionValue {
public:
    using CItems = std::vector<CValue*, CSmallBlockAllocator<CValue*>>;

    CListValue() : CCollectionValue(VALUE_LIST) {}
    ~CListValue() override;

    CListValue* AsList() override { return this; }

    // Appends the value and counts it (a null item prints as nothing).
    void Add(CValue* value) override;
    int Count() const override { return static_cast<int>(items.size()); }
    // Removes the very object (not an equal one) and lets go of it.
    void Remove(CValue* value) override;
    bool Contains(const CValue* value) const override;

    // Merges a list's items into this one (and lets go of that list), or
    // adds any other value.
    void Absorb(CValue* value);

    void Print(CScriptWriter& out, int depth) const override;
    // A new list sharing the same items.
    CValue* Clone() const override;

    const CItems& Items() const { return items; }

private:
    CItems items;
};
