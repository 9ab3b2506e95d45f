/*
 * Keeps each object's identifier and its registry entry in step. A registry finds an entry by the
 * object's current identifier, so a change runs in a fixed order: remove the old entry, assign the
 * new identifier, insert again.
 */
#include "script/IdentifiedObject.h"

#include "base/CriticalError.h"
#include "script/IdentifierRegistry.h"
#include "script/TokenStream.h"

void CRegisteredObject::SetIdentifier(const CIdentifier& newIdentifier)
{
    if (!IsRegisteredIdentifierType(newIdentifier.type)) {
        // Leave the registry first: an entry left behind under an identifier
        // the object no longer has could never be removed.
        if (IsLiveIdentifier(identifier) && IsRegisteredIdentifierType(identifier.type))
            Unregister();
        identifier = newIdentifier;
        return;
    }
    if (FindObject(newIdentifier) != nullptr)
        CriticalError("Database Mismatch");
    if (IsLiveIdentifier(identifier))
        Unregister();
    identifier = newIdentifier;
    // Insert picks the chain from the object's identifier, so the assignment above has to come
    // first.
    if (RegistryA() != nullptr)
        RegistryA()->Insert(this);
}

void CRegisteredObject::AssignNewIdentifier()
{
    SetIdentifier(NewIdentifier());
}

void CRegisteredObject::Unregister()
{
    if (IsRegisteredIdentifierType(identifier.type) && IsLiveIdentifier(identifier) && RegistryA() != nullptr)
        RegistryA()->RemoveObject(this);
    // Marked after the removal, which still needs the real type to find the chain. A second call
    // then finds no registered type and removes nothing.
    identifier.type = kWithdrawnIdentifierType;
}

void CTrackedObject::SetIdentifier(const CIdentifier& newIdentifier)
{
    if (IsLiveIdentifier(identifier))
        Unregister();
    identifier = newIdentifier;
    if (RegistryB() != nullptr)
        RegistryB()->Insert(this);
}

void CTrackedObject::AssignNewIdentifier()
{
    SetIdentifier(NewIdentifier());
}

void CTrackedObject::Unregister()
{
    if (IsLiveIdentifier(identifier) && RegistryB() != nullptr) {
        RegistryB()->RemoveObject(this);
        // With registry B absent, the identifier stays as it was.
        identifier = CIdentifier{};
    }
}

void ReadIdentifierField(CTokenStream& stream, CIdentifiedObject& object)
{
    if (stream.Value().type != TOKEN_LBRACE)
        return;
    CIdentifier read;
    if (ReadIdentifier(stream, read) == 0 && IsLiveIdentifier(read))
        object.SetIdentifier(read);
}
