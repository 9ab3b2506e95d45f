/*
 * Drives the doubly linked list and the list that owns its items through their public calls. The
 * tests compare contents by value through Items, while ExpectConsistent walks the nodes to check
 * that links, tail and count agree. CCounted reports its destruction through a counter outside the
 * object, so the owning-list test can tell when items die.
 */
#include "base/ObjectList.h"
#include "script/Identifier.h"
#include "base/OwningList.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

template <class T>
std::vector<T> Items(const CObjectList<T>& list)
{
    std::vector<T> items;
    for (const T& item : list)
        items.push_back(item);
    return items;
}

// Checks the links both ways against the count.
template <class T>
void ExpectConsistent(const CObjectList<T>& list)
{
    int forward = 0;
    const typename CObjectList<T>::Node* last = nullptr;
    for (auto* node = list.Head(); node != nullptr; node = node->next, ++forward) {
        // last starts as null, so the head must have a null prev; after that prev must be the node
        // just left.
        EXPECT_EQ(node->prev, last);
        last = node;
    }
    // On an empty list the loop never runs and last stays null, so the tail must be null too.
    EXPECT_EQ(last, list.Tail());
    EXPECT_EQ(forward, list.Count());
    EXPECT_EQ(list.IsEmpty(), list.Count() == 0);
}

TEST(ObjectList, AddAddFrontAndRemoveKeepTheLinks)
{
    CObjectList<int> list;
    list.Add(2);
    list.Add(3);
    list.AddFront(1);
    list.Add(2);
    EXPECT_EQ(Items(list), (std::vector<int>{1, 2, 3, 2}));
    ExpectConsistent(list);

    EXPECT_TRUE(list.Remove(2)); // only the first occurrence
    EXPECT_EQ(Items(list), (std::vector<int>{1, 3, 2}));
    EXPECT_FALSE(list.Remove(9)); // absent: nothing changes
    EXPECT_FALSE(list.RemoveNode(nullptr));
    EXPECT_TRUE(list.Remove(1));  // the head
    EXPECT_TRUE(list.Remove(2));  // the tail
    EXPECT_EQ(Items(list), (std::vector<int>{3}));
    ExpectConsistent(list);

    EXPECT_TRUE(list.Remove(3)); // the only node
    EXPECT_EQ(list.Head(), nullptr);
    EXPECT_EQ(list.Tail(), nullptr);
    EXPECT_EQ(list.Count(), 0);
    // Adding to a list that ran empty must set both ends again, not only the tail.
    list.Add(7);
    EXPECT_EQ(list.Head(), list.Tail());
    EXPECT_EQ(list.Head()->item, 7);
    list.AddFront(6);
    EXPECT_EQ(Items(list), (std::vector<int>{6, 7}));
    ExpectConsistent(list);
}

TEST(ObjectList, FindsByElementEquality)
{
    CObjectList<float> floats;
    floats.Add(0.5f);
    floats.Add(1.5f);
    EXPECT_TRUE(floats.Contains(1.5f));
    EXPECT_FALSE(floats.Contains(2.5f));

    int a = 1;
    int b = 1;
    CObjectList<int*> pointers;
    pointers.Add(&a);
    EXPECT_TRUE(pointers.Contains(&a));
    EXPECT_FALSE(pointers.Contains(&b)); // same value, other object

    CObjectList<CIdentifier> ids;
    ids.Add({4712, 5});
    ids.Add({4713, 5});
    ids.Add({4712, 5});
    EXPECT_TRUE(ids.Contains({4713, 5}));
    EXPECT_FALSE(ids.Contains({4714, 5}));
    auto* first = ids.FindNode({4712, 5});
    ASSERT_NE(first, nullptr);
    // Starting after the first match passes {4713, 5} and reaches the equal third item.
    EXPECT_EQ(ids.FindNodeFrom(first->next, {4712, 5}), ids.Tail());
}

TEST(ObjectList, ForEachMayRemoveTheCurrentItem)
{
    CObjectList<int> list;
    for (int i = 1; i <= 6; ++i)
        list.Add(i);
    std::vector<int> seen;
    list.ForEach([&](int item) {
        seen.push_back(item);
        // The values are distinct, so Remove hits the node being visited. The walk must still find
        // its successor, and must end properly when 6, the tail, goes.
        if (item % 2 == 0)
            list.Remove(item);
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Items(list), (std::vector<int>{1, 3, 5}));
    ExpectConsistent(list);
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
}

TEST(ObjectList, MovingTakesTheNodes)
{
    CObjectList<int> a;
    a.Add(1);
    a.Add(2);
    CObjectList<int> b(std::move(a));
    EXPECT_EQ(a.Count(), 0);
    EXPECT_EQ(Items(b), (std::vector<int>{1, 2}));
    a.Add(3);
    // Assignment replaces what b held: 1 and 2 are gone, not joined with 3.
    b = std::move(a);
    EXPECT_EQ(Items(b), (std::vector<int>{3}));
}

struct CCounted {
    explicit CCounted(int* counter) : destroyed(counter) {}
    virtual ~CCounted() { ++*destroyed; }
    // Must outlive the object, because the destructor writes through it.
    int* destroyed;
};

TEST(OwningList, DestroysItsItems)
{
    int destroyed = 0;
    {
        COwningList<CCounted> list;
        list.Add(new CCounted(&destroyed));
        list.Add(nullptr); // skipped
        auto* middle = new CCounted(&destroyed);
        list.Add(middle);
        list.Add(new CCounted(&destroyed));

        list.RemoveAndDelete(middle);
        EXPECT_EQ(destroyed, 1);
        // Four entries went in, and the null one counts; taking out middle leaves three.
        EXPECT_EQ(list.Count(), 3);
    }
    // Leaving the scope destroys the first and last items, 1 + 2 = 3; the null entry adds nothing.
    EXPECT_EQ(destroyed, 3);

    COwningList<CCounted> list;
    list.Add(new CCounted(&destroyed));
    list.DeleteAll();
    EXPECT_EQ(destroyed, 4);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.Head(), nullptr);
}

} // namespace
