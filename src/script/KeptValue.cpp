/*
 * Holds one counted reference to a value read without interpretation, and shares that same object
 * with the pairs made for saving.
 */
#include "script/KeptValue.h"

#include "script/ListValue.h"
#include "script/PairValue.h"
#include "script/PlainValueReader.h"
#include "script/TokenStream.h"

CKeptValue::~CKeptValue()
{
    Keep(nullptr);
}

int CKeptValue::Read(CTokenStream& stream)
{
    const CToken token = stream.Value();
    int result = 0;
    CValue* read = ReadPlainValue(stream, token, result);
    // On null, as for a comma, the value kept earlier stays.
    if (read != nullptr)
        Keep(read);
    return result;
}

void CKeptValue::AddTo(CListValue& list, int keywordId) const
{
    if (value != nullptr)
        list.Add(MakePair(keywordId, value));
}

void CKeptValue::Keep(CValue* read)
{
    // Counted before the old value is released, so an object replacing itself survives.
    if (read != nullptr)
        read->Retain();
    if (value != nullptr)
        value->Release();
    value = read;
}
