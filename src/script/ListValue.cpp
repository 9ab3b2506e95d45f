#include "script/ListValue.h"

#include "script/TokenStream.h"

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
    items.Add(value);
}

void CListValue::Remove(CValue* value)
{
    if (items.Remove(value) && value != nullptr)
        value->Release();
}

bool CListValue::Contains(const CValue* value) const
{
    for (CValue* item : items) {
        if (item == value)
            return true;
    }
    return false;
}

void CListValue::Absorb(CValue* value)
{
    CListValue* other = value != nullptr && value->Type() == VALUE_LIST ? value->AsList() : nullptr;
    if (other == nullptr || other == this) {
        Add(value);
        return;
    }
    // The items change hands with their counts as they are.
    for (CValue* item : other->items)
        items.Add(item);
    other->items.RemoveAll();
    other->Retain();
    other->Release();
}

int CListValue::Print(CTokenStream& stream, int depth) const
{
    int result = stream.WriteToken(TOKEN_LBRACE);
    if (result != 0)
        return result;

    const CValue* first = items.IsEmpty() ? nullptr : items.Head()->item;
    const bool severalLines = depth < 3 && items.Count() > 3 && (first == nullptr || !first->IsData());
    auto breakLine = [&stream, depth]() {
        const int written = stream.WriteToken(TOKEN_NEWLINE);
        return written != 0 ? written : stream.WriteTokenRepeated(MakeToken(TOKEN_INDENT), depth + 1);
    };

    if (severalLines && (result = breakLine()) != 0)
        return result;
    for (const CValue* item : items) {
        if (item != nullptr && (result = item->Print(stream, depth + 1)) != 0)
            return result;
        if (severalLines && (result = breakLine()) != 0)
            return result;
    }
    return stream.WriteToken(TOKEN_RBRACE);
}

CValue* CListValue::Clone() const
{
    auto* copy = new CListValue;
    for (CValue* item : items)
        copy->Add(item);
    return copy;
}
