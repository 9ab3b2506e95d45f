/*
 * Starts objects with an empty or a given name; the default reader refuses and leaves the stream
 * untouched.
 */
#include "script/NamedObject.h"

#include "base/FixedText.h"

CNamedObject::CNamedObject()
{
    name[0] = '\0';
}

CNamedObject::CNamedObject(const char* initialName)
{
    SetName(initialName);
}

CNamedObject::~CNamedObject() = default;

int CNamedObject::Read(CTokenStream& /*stream*/)
{
    return -2;
}

void CNamedObject::SetName(const char* text)
{
    // Null clears the name.
    CopyBounded(name, text != nullptr ? text : "");
}
