/*
 * Builds small trees of key, text and id, then checks lookups by key and by id, including the
 * fallback answers for what is absent. A recording platform catches the box that a duplicate key
 * raises, so its text can be compared.
 */
#include "base/StringTree.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(StringTree, FindsKeysWithoutRegardToCase)
{
    CStringTree tree;
    tree.Insert("mango", "Mango", 3);
    tree.Insert("Apple", "apple text", 1);
    tree.Insert("zebra", "Zebra", 5);
    tree.Insert("_under", "U", 9);

    EXPECT_EQ(tree.FindId("APPLE"), 1);
    EXPECT_EQ(tree.FindId("Zebra"), 5);
    EXPECT_EQ(tree.FindId("_UNDER"), 9);
    EXPECT_EQ(tree.FindId("pear"), -1);
    EXPECT_STREQ(tree.FindText("apple"), "apple text");
    EXPECT_STREQ(tree.FindText("pear"), "UNKNOWN STRING WANTED\n");

    CStringTree empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.FindId("x"), -1);
    EXPECT_STREQ(empty.FindTextById(1), "UNKNOWN STRING WANTED\n");
}

TEST(StringTree, DuplicateShowsOneBoxAndTheFirstEntryWins)
{
    // Set up before the second insert of the key, so that the box it raises is recorded.
    CRecordingPlatform platform;
    CStringTree tree;
    tree.Insert("key", "first", 1);
    tree.Insert("other", "o", 2);
    tree.Insert("KEY", "second", 3);

    ASSERT_EQ(platform.Texts().size(), 1u);
    // The box quotes the key as the later insert spelled it, KEY, not as the tree holds it.
    EXPECT_EQ(platform.Texts()[0],
              "\n---   Duplicate string in text database KEY  ---\nDo you still want to continue?");
    EXPECT_EQ(tree.FindId("key"), 1);
    EXPECT_STREQ(tree.FindText("Key"), "first");
}

TEST(StringTree, FindTextByIdWalksByIdOnAnOrderedTree)
{
    CStringTree tree;
    // Keys and ids grow together, inserted from the middle outwards.
    const char* keys[] = {"d", "b", "f", "a", "c", "e", "g"};
    const int ids[] = {4, 2, 6, 1, 3, 5, 7};
    for (int i = 0; i < 7; ++i)
        tree.Insert(keys[i], (std::string("text ") + keys[i]).c_str(), ids[i]);
    // A search by id can branch left or right only because ids sort the same way as keys here: 6
    // is found by way of d (4) and then f.
    EXPECT_STREQ(tree.FindTextById(1), "text a");
    EXPECT_STREQ(tree.FindTextById(6), "text f");
    EXPECT_STREQ(tree.FindTextById(8), "UNKNOWN STRING WANTED\n");
}

TEST(StringTree, DegenerateTreeOfSortedKeysStaysUsable)
{
    // Sorted insertion makes a chain as deep as the tree is large.
    CStringTree tree;
    char key[16];
    for (int i = 0; i < 20000; ++i) {
        // Zero padding makes the text order equal the number order, so each key sorts after the
        // one before.
        std::snprintf(key, sizeof key, "k%06d", i);
        tree.Insert(key, key, i);
    }
    EXPECT_EQ(tree.FindId("K019999"), 19999);
    EXPECT_EQ(tree.FindId("k000000"), 0);
}

} // namespace
