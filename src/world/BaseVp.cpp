/*
 * Reads the values as a plain list of numbers and writes them back in array order, zeros included.
 */
#include "world/BaseVp.h"

#include "script/FloatArrayReader.h"
#include "script/FloatValue.h"
#include "script/ListValue.h"

int CBaseVp::Read(CTokenStream& stream)
{
    ReadFloatArray(stream, values, kValueCount, "Too many values for basevp", "basevp: Unexpected field");
    return 0;
}

CListValue* CBaseVp::ToTree() const
{
    auto* list = new CListValue;
    for (float value : values)
        list->Add(new CFloatValue(value));
    return list;
}
