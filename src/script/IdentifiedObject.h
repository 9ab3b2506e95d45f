#pragma once

#include "script/Identifier.h"

// An object that carries an identifier but is in no registry (countries and
// provinces, whose identifiers are their fixed numbers).
class CIdentifiedObject {
public:
    CIdentifiedObject() = default;
    virtual ~CIdentifiedObject() = default;
    CIdentifiedObject(const CIdentifiedObject&) = delete;
    CIdentifiedObject& operator=(const CIdentifiedObject&) = delete;

    virtual void SetIdentifier(const CIdentifier& newIdentifier) { identifier = newIdentifier; }

    CIdentifier identifier;
};

// An object that the scenario creates and that others refer to by identifier
// (leaders, monarchs, units, wars): identifiers of registered types are
// entered in registry A so that references read from the file resolve. A
// second object with the same identifier shows "Database Mismatch".
class CRegisteredObject : public CIdentifiedObject {
public:
    ~CRegisteredObject() override { Unregister(); }

    void SetIdentifier(const CIdentifier& newIdentifier) override;
    void SetIdentifier(std::uint16_t type, std::int32_t id) { SetIdentifier(CIdentifier{type, id}); }
    void AssignNewIdentifier();
    // Leaves the registry; the identifier's type becomes the withdrawn mark.
    void Unregister();
};

// An object entered in registry B under whatever identifier it has.
class CTrackedObject : public CIdentifiedObject {
public:
    ~CTrackedObject() override { Unregister(); }

    void SetIdentifier(const CIdentifier& newIdentifier) override;
    void AssignNewIdentifier();
    // Leaves the registry; the identifier becomes null.
    void Unregister();
};

class CTokenStream;

// Reads the "id = { type = T id = I }" block whose head was just read (a
// value that is no block is left alone) and gives the object that
// identifier. A null identifier is not given: an entry under it could never
// leave a registry again, so the object keeps what it had (and takes a new
// one where its reader does so).
void ReadIdentifierField(CTokenStream& stream, CIdentifiedObject& object);
