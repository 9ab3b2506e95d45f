#pragma once

#include "script/Identifier.h"

#include <cstddef>
#include <memory>
#include <vector>

class CIdentifiedObject;

// The two registries of identified objects, and the generator of new
// identifiers. Registry A holds the objects with registered identifier types,
// registry B the tracked objects. Both exist from InitIdentifiers on; opening a
// scenario empties them and restarts the generator.

// A hash table of objects by identifier: 8191 chains, new entries first.
class CIdentifierRegistry {
public:
    static constexpr std::uint32_t kBucketCount = 8191;

    CIdentifierRegistry();
    ~CIdentifierRegistry();
    CIdentifierRegistry(const CIdentifierRegistry&) = delete;
    CIdentifierRegistry& operator=(const CIdentifierRegistry&) = delete;

    static std::uint32_t BucketOf(const CIdentifier& identifier);

    void Insert(CIdentifiedObject* object);
    // The first object in the chain whose own identifier equals identifier.
    CIdentifiedObject* Find(const CIdentifier& identifier) const;
    // Removes the object's own entry (found by object, under its current
    // identifier); false when it has none.
    bool RemoveObject(const CIdentifiedObject* object);

    int EntryCount() const { return entryCount; }

    template <class Visit>
    void ForEachObject(Visit&& visit) const
    {
        for (const Entry* head : buckets)
            for (const Entry* entry = head; entry != nullptr; entry = entry->next)
                visit(entry->object);
    }

private:
    struct Entry {
        CIdentifiedObject* object;
        Entry* next;
    };
    static constexpr std::size_t kEntriesPerBlock = 512;

    // Entries come from blocks the registry keeps until it goes, and removed
    // ones are taken again first: a scenario registers thousands of objects.
    Entry* NewEntry(CIdentifiedObject* object, Entry* next);
    void FreeEntry(Entry* entry);

    int entryCount = 0;
    Entry* buckets[kBucketCount];
    std::vector<std::unique_ptr<Entry[]>> blocks;
    std::size_t usedInLastBlock = kEntriesPerBlock;
    Entry* freeEntries = nullptr; // chained through next
};

// Null while the registries are absent (before the first InitIdentifiers).
CIdentifierRegistry* RegistryA();
CIdentifierRegistry* RegistryB();

// With a null start: empties and frees both registries, and starts the
// generator at {4712, 0}. Then creates the registries if they are absent, and
// moves the generator to start's id when start has the generator's type.
void InitIdentifiers(const CIdentifier& start);

// Frees both registries and resets the generator to null; the registries are
// absent until the next InitIdentifiers.
void TearDownIdentifiers();

// The next identifier of the generator's type: {4712, 1} first after a reset.
CIdentifier NewIdentifier();

// An identifier of the given type with the generator's next id, taking
// further ids while an object in either registry has that identifier: the
// editor's own types (units, wars, treaties) are not the generator's, so
// raising the generator after loading does not keep their ids apart.
CIdentifier NewIdentifierOfType(std::uint16_t type);

// The generator's current state (its type and the last id handed out).
CIdentifier CurrentGenerator();

// Raises the generator above every id of its type in use, so that objects
// created after loading a file never take an id the file already has.
void RaiseGeneratorAboveUsedIdentifiers();

// Fills highest[i] with {4712 + i, highest id of that type in either registry}
// (id 0 when none is in use), for i below count.
void ScanHighestIdentifiers(CIdentifier* highest, int count);

// The object an identifier names: registered types from registry A, provinces
// (type 4) through the province lookup, anything else null.
CIdentifiedObject* FindObject(const CIdentifier& identifier);

// The tracked object with that identifier, or null.
CIdentifiedObject* FindTracked(const CIdentifier& identifier);

// How FindObject reaches province records (set by the province table).
using ProvinceObjectLookup = CIdentifiedObject* (*)(int provinceId);
void SetProvinceObjectLookup(ProvinceObjectLookup lookup);
