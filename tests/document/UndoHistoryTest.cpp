#include "document/UndoHistory.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// States that differ at the start, the end, in the middle, in length, and
// one that is empty: every state must come back byte for byte.
const std::vector<std::string> kStates = {
    "country = { tag = ENG gold = 10 }\r\n",
    "country = { tag = ENG gold = 100 }\r\n",
    "country = { tag = ENG gold = 100 }\r\ncountry = { tag = FRA }\r\n",
    "# x\r\ncountry = { tag = ENG gold = 100 }\r\ncountry = { tag = FRA }\r\n",
    "",
    "aaaa",
    "aaaaaaaa",
    "aa",
    "country = { tag = ENG gold = 10 }\r\n",
};

TEST(UndoHistory, EveryStateComesBackExactlyByUndoAndRedo)
{
    CUndoHistory history;
    history.Reset(kStates[0]);
    for (std::size_t i = 1; i < kStates.size(); ++i)
        ASSERT_TRUE(history.Record(kStates[i])) << i;
    EXPECT_EQ(history.UndoCount(), static_cast<int>(kStates.size()) - 1);

    for (std::size_t i = kStates.size() - 1; i-- > 0;) {
        ASSERT_TRUE(history.CanUndo());
        EXPECT_EQ(history.Undo(), kStates[i]) << i;
    }
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.Undo(), kStates[0]); // nothing left: the state stays
    for (std::size_t i = 1; i < kStates.size(); ++i)
        EXPECT_EQ(history.Redo(), kStates[i]) << i;
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Current(), kStates.back());
}

TEST(UndoHistory, BytesEqualToTheCurrentStateMakeNoStepAndANewStepForgetsRedo)
{
    CUndoHistory history;
    history.Reset("a = 1");
    EXPECT_FALSE(history.Record("a = 1"));
    EXPECT_FALSE(history.CanUndo());
    history.Record("a = 2");
    history.Record("a = 3");
    history.Undo();
    ASSERT_TRUE(history.CanRedo());
    history.Record("a = 4");
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Undo(), "a = 2");
    EXPECT_EQ(history.Undo(), "a = 1");
}

// Keystrokes into one field are one step; another control, or a step
// undone, starts a new one; typing back to the old text leaves no step.
TEST(UndoHistory, EditsWithTheSameKeyMergeIntoTheStepOnTop)
{
    CUndoHistory history;
    history.Reset("income = 5");
    history.Record("income = 57", 7);
    history.Record("income = 578", 7);
    EXPECT_EQ(history.UndoCount(), 1);
    history.Record("income = 578 gold = 1", 8);
    EXPECT_EQ(history.UndoCount(), 2);
    history.Record("income = 578 gold = 1", 7); // an input that changed nothing
    history.Record("income = 5789 gold = 1", 7);
    EXPECT_EQ(history.UndoCount(), 3); // the other input ended the merging
    history.Record("income = 57890 gold = 1", 7);
    EXPECT_EQ(history.UndoCount(), 3);
    EXPECT_EQ(history.Undo(), "income = 578 gold = 1");
    history.Record("income = 57 gold = 1", 7);
    EXPECT_EQ(history.UndoCount(), 3); // after an undo the key starts anew

    history.Record("income = 5 gold = 1", 9);
    history.Record("income = 57 gold = 1", 9);
    EXPECT_EQ(history.UndoCount(), 3);
    EXPECT_EQ(history.Current(), "income = 57 gold = 1");

    // Unkeyed edits never merge.
    history.Record("x", 0);
    history.Record("y", 0);
    EXPECT_EQ(history.UndoCount(), 5);
}

TEST(UndoHistory, TheSavedStateIsKnownAcrossUndoRedoAndMerging)
{
    CUndoHistory history;
    history.Reset("a = 1");
    EXPECT_FALSE(history.IsModified());
    history.Record("a = 12", 3);
    EXPECT_TRUE(history.IsModified());
    history.Record("a = 1", 3); // typed back
    EXPECT_FALSE(history.IsModified());
    history.Record("a = 2");
    history.MarkSaved();
    history.Record("a = 3");
    EXPECT_TRUE(history.IsModified());
    history.Undo();
    EXPECT_FALSE(history.IsModified());
    history.Undo();
    EXPECT_TRUE(history.IsModified());
    history.Redo();
    EXPECT_FALSE(history.IsModified());

    // A document that was never saved is modified in every state.
    history.Reset("new", false);
    EXPECT_TRUE(history.IsModified());
    history.Record("newer");
    history.Undo();
    EXPECT_TRUE(history.IsModified());
}

TEST(UndoHistory, TheOldestStepsGoBeyondTheLimits)
{
    CUndoHistory few(3);
    few.Reset("0");
    for (int i = 1; i <= 5; ++i)
        few.Record(std::to_string(i));
    EXPECT_EQ(few.UndoCount(), 3);
    EXPECT_EQ(few.Undo(), "4");
    EXPECT_EQ(few.Undo(), "3");
    EXPECT_EQ(few.Undo(), "2");
    EXPECT_FALSE(few.CanUndo());

    // Steps of 1000 differing bytes each against a bound of 10,000 bytes.
    constexpr std::size_t kBound = 10000;
    CUndoHistory small(100, kBound);
    small.Reset(std::string(1000, 'a'));
    for (char c = 'b'; c <= 'z'; ++c) {
        small.Record(std::string(1000, c));
        EXPECT_LE(small.HeldBytes(), kBound);
    }
    EXPECT_GE(small.UndoCount(), 5);
    EXPECT_LT(small.UndoCount(), 10);
    EXPECT_EQ(small.Undo(), std::string(1000, 'y'));
}

// A step holds only what changed: a hundred small edits of a large document
// cost little more than the document.
TEST(UndoHistory, StepsHoldOnlyTheBytesThatDiffer)
{
    std::string document(1 << 20, 'x');
    CUndoHistory history;
    history.Reset(document);
    for (int i = 0; i < 100; ++i) {
        document[static_cast<std::size_t>(i) * 1000] = 'y';
        history.Record(document);
    }
    EXPECT_LT(history.HeldBytes(), document.size() + 100 * 200);
    for (int i = 0; i < 100; ++i)
        history.Undo();
    EXPECT_EQ(history.Current(), std::string(1 << 20, 'x'));
}

} // namespace
