/*
 * Finds scenario objects by identifier and hands out new identifiers. Two hash tables, one
 * generator and the province lookup live in a single shared state, which InitIdentifiers prepares
 * and TearDownIdentifiers clears. The tables hold plain pointers and do not own the objects, so an
 * object has to be removed before it is destroyed or takes another identifier.
 */
#include "script/IdentifierRegistry.h"

#include "script/IdentifiedObject.h"

#include <memory>

namespace {

struct CIdentifierState {
    std::unique_ptr<CIdentifierRegistry> registryA;
    std::unique_ptr<CIdentifierRegistry> registryB;
    CIdentifier generator;
    ProvinceObjectLookup provinceLookup = nullptr;
};

CIdentifierState& State()
{
    // Built on the first call, so it is ready even for calls made during static initialization.
    static CIdentifierState state;
    return state;
}

} // namespace

CIdentifierRegistry::CIdentifierRegistry() : buckets() {}

CIdentifierRegistry::~CIdentifierRegistry() = default;

CIdentifierRegistry::Entry* CIdentifierRegistry::NewEntry(CIdentifiedObject* object, Entry* next)
{
    Entry* entry = freeEntries;
    if (entry != nullptr) {
        freeEntries = entry->next;
    } else {
        // The counter starts at kEntriesPerBlock, so the first call allocates a block before
        // blocks.back() is used.
        if (usedInLastBlock == kEntriesPerBlock) {
            blocks.push_back(std::make_unique_for_overwrite<Entry[]>(kEntriesPerBlock));
            usedInLastBlock = 0;
        }
        entry = &blocks.back()[usedInLastBlock++];
    }
    *entry = Entry{object, next};
    return entry;
}

// The storage stays with its block; the entry becomes the first one NewEntry hands out again.
void CIdentifierRegistry::FreeEntry(Entry* entry)
{
    entry->next = freeEntries;
    freeEntries = entry;
}

std::uint32_t CIdentifierRegistry::BucketOf(const CIdentifier& identifier)
{
    // Unsigned arithmetic wraps, so a negative id still gives a bucket in range. For {4712, 1} the
    // key is 308805633, which falls in bucket 4933.
    const std::uint32_t key = static_cast<std::uint32_t>(identifier.type) * 65536u +
                              static_cast<std::uint32_t>(identifier.id);
    return key % kBucketCount;
}

void CIdentifierRegistry::Insert(CIdentifiedObject* object)
{
    // A duplicate identifier is not refused here: Find returns the newest entry until that one is
    // removed.
    Entry*& head = buckets[BucketOf(object->identifier)];
    head = NewEntry(object, head);
    ++entryCount;
}

CIdentifiedObject* CIdentifierRegistry::Find(const CIdentifier& identifier) const
{
    for (const Entry* entry = buckets[BucketOf(identifier)]; entry != nullptr; entry = entry->next) {
        if (entry->object->identifier == identifier)
            return entry->object;
    }
    return nullptr;
}

bool CIdentifierRegistry::RemoveObject(const CIdentifiedObject* object)
{
    // Walking the links instead of the entries lets the chain's head be unlinked like any other
    // entry. Matching by object leaves another object with an equal identifier in place.
    for (Entry** link = &buckets[BucketOf(object->identifier)]; *link != nullptr; link = &(*link)->next) {
        if ((*link)->object == object) {
            Entry* found = *link;
            *link = found->next;
            FreeEntry(found);
            --entryCount;
            return true;
        }
    }
    return false;
}

CIdentifierRegistry* RegistryA()
{
    return State().registryA.get();
}

CIdentifierRegistry* RegistryB()
{
    return State().registryB.get();
}

void InitIdentifiers(const CIdentifier& start)
{
    CIdentifierState& state = State();
    if (start.IsNull()) {
        state.registryA.reset();
        state.registryB.reset();
        state.generator = CIdentifier{kFirstDynamicIdentifierType, 0};
    }
    if (!state.registryA)
        state.registryA = std::make_unique<CIdentifierRegistry>();
    if (!state.registryB)
        state.registryB = std::make_unique<CIdentifierRegistry>();
    // With the generator at type 4712, a start of {4712, 50} makes the next identifier {4712, 51}.
    // A null start has type 0, so the id stays at 0 after the reset.
    if (state.generator.type == start.type)
        state.generator.id = start.id;
}

void TearDownIdentifiers()
{
    // The province lookup stays installed; the registries and the generator are what is reset.
    CIdentifierState& state = State();
    state.registryA.reset();
    state.registryB.reset();
    state.generator = CIdentifier{};
}

CIdentifier NewIdentifier()
{
    CIdentifier& generator = State().generator;
    ++generator.id;
    return generator;
}

CIdentifier NewIdentifierOfType(std::uint16_t type)
{
    for (;;) {
        // Each try advances the generator, so an id found in use is skipped for good: with the
        // generator at 7 and id 8 taken for this type, the result has id 9.
        const CIdentifier candidate{type, NewIdentifier().id};
        if (FindTracked(candidate) == nullptr && FindObject(candidate) == nullptr)
            return candidate;
    }
}

CIdentifier CurrentGenerator()
{
    return State().generator;
}

void RaiseGeneratorAboveUsedIdentifiers()
{
    CIdentifier& generator = State().generator;
    auto raise = [&generator](const CIdentifiedObject* object) {
        // The id only ever goes up here, so identifiers already handed out are not repeated.
        if (object->identifier.type == generator.type && object->identifier.id > generator.id)
            generator.id = object->identifier.id;
    };
    for (const CIdentifierRegistry* registry : {RegistryA(), RegistryB()}) {
        if (registry != nullptr)
            registry->ForEachObject(raise);
    }
}

void ScanHighestIdentifiers(CIdentifier* highest, int count)
{
    for (int i = 0; i < count; ++i)
        highest[i] = CIdentifier{static_cast<std::uint16_t>(kFirstDynamicIdentifierType + i), 0};
    auto raise = [highest, count](const CIdentifiedObject* object) {
        // Types below the first dynamic one give a negative index and are passed over. Ids compare
        // as unsigned, so -1 ranks above 5.
        const int index = object->identifier.type - kFirstDynamicIdentifierType;
        if (index >= 0 && index < count &&
            static_cast<std::uint32_t>(object->identifier.id) > static_cast<std::uint32_t>(highest[index].id))
            highest[index].id = object->identifier.id;
    };
    for (const CIdentifierRegistry* registry : {RegistryA(), RegistryB()}) {
        if (registry != nullptr)
            registry->ForEachObject(raise);
    }
}

CIdentifiedObject* FindObject(const CIdentifier& identifier)
{
    // A registered type is settled here, even when nothing is found; it never reaches the province
    // lookup.
    if (IsRegisteredIdentifierType(identifier.type))
        return RegistryA() != nullptr ? RegistryA()->Find(identifier) : nullptr;
    if (identifier.type == kProvinceIdentifierType && State().provinceLookup != nullptr)
        return State().provinceLookup(identifier.id);
    return nullptr;
}

CIdentifiedObject* FindTracked(const CIdentifier& identifier)
{
    return RegistryB() != nullptr ? RegistryB()->Find(identifier) : nullptr;
}

// Until a lookup is installed, FindObject answers null for provinces.
void SetProvinceObjectLookup(ProvinceObjectLookup lookup)
{
    State().provinceLookup = lookup;
}
