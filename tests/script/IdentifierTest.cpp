/*
 * Exercises how objects are found by a pair of type and id: reading the pair from script text,
 * entering it in a registry, withdrawing it and handing out fresh ids. CRegisteredObject goes into
 * registry A, and only for certain types, while CTrackedObject goes into registry B. The
 * registries and the id generator are shared state, so the fixture resets them before and after
 * each test. Objects also leave their registry when destroyed, so the scopes and deletes inside
 * the tests are part of what is checked.
 */
#include "script/IdentifiedObject.h"
#include "script/Identifier.h"
#include "script/IdentifierRegistry.h"
#include "script/TokenStream.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Every test starts from a freshly opened scenario's state.
class IdentifierTest : public testing::Test {
protected:
    void SetUp() override { InitIdentifiers({}); }
    // Runs after the test body's own objects are gone. The province lookup is cleared too, or
    // TestProvince would still answer in whichever test runs next.
    void TearDown() override
    {
        SetProvinceObjectLookup(nullptr);
        InitIdentifiers({});
    }

    // A fixture member, so it exists before SetUp and until after TearDown. It records the boxes
    // shown, which lets tests count them.
    CRecordingPlatform platform;
};

TEST_F(IdentifierTest, ReadsTypeAndIdInAnyOrder)
{
    struct Case {
        const char* block;
        int result;
        CIdentifier identifier;
    };
    // When the type is the withdrawn mark, the id is dropped with it: 65534 and 5 read as 0 and 0.
    // When the file ends before the closing brace the result is -1, yet the type already read
    // stays in the identifier.
    const Case cases[] = {
        {"{ type = 4712 id = 57 }", 0, {4712, 57}},
        {"{ id = 9 type = 7 }", 0, {7, 9}},
        {"{ id = 9 }", 0, {0, 9}},
        {"{ type = 70000 id = -3 }", 0, {70000 - 65536, -3}}, // the type is cut to 16 bits
        {"{ type = 65534 id = 5 }", 0, {0, 0}},               // the withdrawn mark reads as null
        {"{ type = 4712 name = 5 }", 0, {4712, 0}},
        {"{ type = 4712 name = { id = 3 } id = 8 }", 0, {4712, 8}}, // passed over, then read on
        {"{ type = 4712", -1, {4712, 0}},
    };
    for (const Case& c : cases) {
        CTempDir dir;
        const std::string path = dir.Write("i.txt", std::string("id = ") + c.block);
        CTokenStream stream;
        stream.Open(path.c_str(), "r");
        ASSERT_EQ(stream.ReadStatement(), 1);
        CIdentifier identifier;
        EXPECT_EQ(ReadIdentifier(stream, identifier), c.result) << c.block;
        EXPECT_EQ(identifier, c.identifier) << c.block;
    }
    EXPECT_TRUE(platform.Shown().empty()); // an unexpected key shows no box
}

TEST_F(IdentifierTest, OnlyType7AndDynamicTypesAreRegistered)
{
    // The edges of the dynamic range: 4711 is just below it, 4712 begins it and 0xFFFF still
    // belongs to it, although the withdrawn mark 65534 lies in between and does not.
    EXPECT_TRUE(IsRegisteredIdentifierType(7));
    EXPECT_TRUE(IsRegisteredIdentifierType(4712));
    EXPECT_TRUE(IsRegisteredIdentifierType(0xFFFF));
    EXPECT_FALSE(IsRegisteredIdentifierType(8));
    EXPECT_FALSE(IsRegisteredIdentifierType(4711));
    EXPECT_FALSE(IsRegisteredIdentifierType(kWithdrawnIdentifierType));

    CRegisteredObject registered;
    registered.SetIdentifier(7, 5);
    CRegisteredObject plain;
    plain.SetIdentifier(8, 5);
    EXPECT_EQ(FindObject({7, 5}), &registered);
    EXPECT_EQ(FindObject({8, 5}), nullptr);
    EXPECT_EQ(RegistryA()->EntryCount(), 1);
}

TEST_F(IdentifierTest, NeighbouringTypesLandInDifferentBuckets)
{
    // The bucket is type * 65536 + id, modulo 8191. Since 65536 leaves a remainder of 8,
    // neighbouring types with the same id land eight buckets apart.
    EXPECT_NE(CIdentifierRegistry::BucketOf({4712, 1}), CIdentifierRegistry::BucketOf({4713, 1}));
    EXPECT_EQ(CIdentifierRegistry::BucketOf({0, 8191}), 0u);
    // The sum wraps at 32 bits: 0xFFFF0000 + 0xFFFFFFFF becomes 0xFFFEFFFF, which falls in bucket
    // 55. Wider arithmetic would give another bucket.
    EXPECT_EQ(CIdentifierRegistry::BucketOf({0xFFFF, -1}), (0xFFFFu * 65536u + 0xFFFFFFFFu) % 8191u);

    CRegisteredObject a;
    CRegisteredObject b;
    a.SetIdentifier(4712, 1);
    b.SetIdentifier(4713, 1);
    EXPECT_EQ(FindObject({4712, 1}), &a);
    EXPECT_EQ(FindObject({4713, 1}), &b);
}

TEST_F(IdentifierTest, DuplicateShowsDatabaseMismatchAndTheLaterWins)
{
    CRegisteredObject first;
    first.SetIdentifier(4712, 3);
    {
        CRegisteredObject second;
        second.SetIdentifier(4712, 3);
        ASSERT_EQ(platform.Texts().size(), 1u);
        EXPECT_EQ(platform.Texts()[0], "\n---  Database Mismatch  ---\nDo you still want to continue?");
        // The second object is entered beside the first instead of replacing it, hence two
        // entries. That is why the first can be found again once the second is destroyed.
        EXPECT_EQ(FindObject({4712, 3}), &second);
        EXPECT_EQ(RegistryA()->EntryCount(), 2);
    }
    // The later one left; the first is found again.
    EXPECT_EQ(FindObject({4712, 3}), &first);
    EXPECT_EQ(RegistryA()->EntryCount(), 1);
}

TEST_F(IdentifierTest, SettingTheSameIdentifierAgainKeepsOneEntry)
{
    CRegisteredObject object;
    object.SetIdentifier(4712, 8);
    object.SetIdentifier(4712, 8); // the object finds itself: the box, then re-registered
    EXPECT_EQ(platform.Shown().size(), 1u);
    EXPECT_EQ(RegistryA()->EntryCount(), 1);
    EXPECT_EQ(FindObject({4712, 8}), &object);

    object.SetIdentifier(4712, 9); // moving leaves the old entry
    EXPECT_EQ(FindObject({4712, 8}), nullptr);
    EXPECT_EQ(FindObject({4712, 9}), &object);
    EXPECT_EQ(RegistryA()->EntryCount(), 1);

    object.SetIdentifier(8, 1); // a plain identifier leaves the registry too
    EXPECT_EQ(FindObject({4712, 9}), nullptr);
    EXPECT_EQ(RegistryA()->EntryCount(), 0);
}

TEST_F(IdentifierTest, UnregisterWithdrawsTheIdentifier)
{
    // Made on the heap so that its destructor runs before the last count is checked.
    auto* object = new CRegisteredObject;
    object->SetIdentifier(4712, 4);
    object->Unregister();
    EXPECT_EQ(object->identifier.type, kWithdrawnIdentifierType);
    EXPECT_EQ(RegistryA()->EntryCount(), 0);
    delete object; // a second unregister changes nothing
    EXPECT_EQ(RegistryA()->EntryCount(), 0);

    // An object that was never entered gets the withdrawn mark as well.
    CRegisteredObject never;
    never.Unregister();
    EXPECT_EQ(never.identifier.type, kWithdrawnIdentifierType);
}

TEST_F(IdentifierTest, GeneratorFollowsTheHeaderRecordOfItsType)
{
    EXPECT_EQ(NewIdentifier(), (CIdentifier{4712, 1}));

    InitIdentifiers({});
    // A record of type 4712 sets the generator to its id, so after 57 comes 58. The record of type
    // 4713 leaves that count standing instead of restarting it.
    InitIdentifiers({4712, 57});
    InitIdentifiers({4713, 10}); // another type: the generator stays
    EXPECT_EQ(NewIdentifier(), (CIdentifier{4712, 58}));

    CRegisteredObject fresh;
    fresh.AssignNewIdentifier();
    EXPECT_EQ(fresh.identifier, (CIdentifier{4712, 59}));
    EXPECT_EQ(FindObject({4712, 59}), &fresh);
}

TEST_F(IdentifierTest, GeneratorIsRaisedAboveIdsAFileAlreadyUses)
{
    CRegisteredObject a;
    CRegisteredObject b;
    CTrackedObject c;
    a.SetIdentifier(4712, 40);
    b.SetIdentifier(4713, 99); // another type does not count
    c.SetIdentifier({4712, 45});
    // Both registries are searched: 40 is in A and 45 in B, so the next id is 46. Without the
    // raise, a new object could get an id already in use and bring up the mismatch box.
    RaiseGeneratorAboveUsedIdentifiers();
    EXPECT_EQ(NewIdentifier(), (CIdentifier{4712, 46}));
}

TEST_F(IdentifierTest, ScanFindsTheHighestIdPerDynamicType)
{
    // Slot i stands for type 4712 + i, so the last slot is type 9422. The scan fills in every
    // slot, with id 0 where no object has that type.
    std::vector<CIdentifier> highest(4711);
    ScanHighestIdentifiers(highest.data(), 4711);
    for (int i = 0; i < 4711; ++i)
        ASSERT_EQ(highest[i], (CIdentifier{static_cast<std::uint16_t>(4712 + i), 0}));

    CRegisteredObject a;
    CRegisteredObject b;
    CRegisteredObject seven;
    CTrackedObject tracked;
    a.SetIdentifier(4712, 5);
    b.SetIdentifier(4712, 12);
    seven.SetIdentifier(7, 100);
    tracked.SetIdentifier({4714, 3});
    ScanHighestIdentifiers(highest.data(), 4711);
    EXPECT_EQ(highest[0], (CIdentifier{4712, 12}));
    EXPECT_EQ(highest[1], (CIdentifier{4713, 0}));
    EXPECT_EQ(highest[2], (CIdentifier{4714, 3}));

    CRegisteredObject negative; // compared unsigned: -1 is the highest of all
    negative.SetIdentifier(4712, -1);
    // A count of 1 confines the scan to slot 0. As an unsigned number -1 is 4294967295, which
    // beats the 12 found before.
    ScanHighestIdentifiers(highest.data(), 1);
    EXPECT_EQ(highest[0], (CIdentifier{4712, -1}));
}

TEST_F(IdentifierTest, TrackedObjectsLiveInRegistryB)
{
    {
        CTrackedObject tracked;
        tracked.SetIdentifier({8, 2}); // any type
        EXPECT_EQ(FindTracked({8, 2}), &tracked);
        EXPECT_EQ(FindObject({8, 2}), nullptr);
        tracked.SetIdentifier({8, 3});
        EXPECT_EQ(FindTracked({8, 2}), nullptr);
        EXPECT_EQ(RegistryB()->EntryCount(), 1);
        // A tracked object goes back to the null identifier, not to the withdrawn mark, and can be
        // entered again afterwards.
        tracked.Unregister();
        EXPECT_TRUE(tracked.identifier.IsNull());
        tracked.SetIdentifier({9, 1});
    }
    EXPECT_EQ(RegistryB()->EntryCount(), 0);
}

TEST_F(IdentifierTest, ObjectsOutlivingAResetLeaveCleanly)
{
    // On the heap so that it can be deleted after another object has taken the same identifier.
    // Removal has to go by the object itself, because the pair 4712 and 1 now matches both.
    auto* old = new CRegisteredObject;
    old->SetIdentifier(4712, 1);
    InitIdentifiers({}); // a new scenario: the registries start empty
    EXPECT_EQ(FindObject({4712, 1}), nullptr);
    CRegisteredObject current;
    current.SetIdentifier(4712, 1);
    EXPECT_TRUE(platform.Shown().empty());
    delete old; // must not take the new object's entry with it
    EXPECT_EQ(FindObject({4712, 1}), &current);
    EXPECT_EQ(RegistryA()->EntryCount(), 1);
}

// Plays a province table that knows only id 5. The static object keeps one address across calls,
// so results can be compared by pointer.
CIdentifiedObject* TestProvince(int id)
{
    static CIdentifiedObject province;
    return id == 5 ? &province : nullptr;
}

TEST_F(IdentifierTest, ProvincesAreFoundThroughTheProvinceTable)
{
    // With no lookup set, a province identifier simply finds nothing.
    EXPECT_EQ(FindObject({kProvinceIdentifierType, 5}), nullptr);
    SetProvinceObjectLookup(TestProvince);
    EXPECT_EQ(FindObject({kProvinceIdentifierType, 5}), TestProvince(5));
    EXPECT_EQ(FindObject({kProvinceIdentifierType, 6}), nullptr);
    EXPECT_EQ(FindObject({kCountryIdentifierType, 5}), nullptr);
}

} // namespace
