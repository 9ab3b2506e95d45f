/*
 * Tests the text database first on its own objects, then through the program-wide one that Load
 * fills from config/text.csv and Translate reads. Keys are kept letter by letter in a tree and
 * compared without regard to case. Adds take effect at once, or are collected between BeginBuild
 * and EndBuild and inserted middle first, which keeps the tree shallow for sorted input. Both ways
 * must give the same answers, with the later text winning for a repeated key. The load tests clear
 * the shared database before and after each case.
 */
#include "data/TextDatabase.h"

#include "support/DataFixture.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::string TextOf(const CTextDatabase& database, const char* key)
{
    // Find answers null for an unknown key, which must not reach a std::string; the marker also
    // makes failures readable.
    const char* text = database.Find(key);
    return text != nullptr ? text : "<none>";
}

std::vector<std::string> TextsInOrder(const CTextDatabase& database)
{
    std::vector<std::string> texts;
    database.ForEachText([&](const char* text) { texts.emplace_back(text); });
    return texts;
}

// Deterministic three-letter keys in sorted order, as a file would hold them.
std::vector<std::string> SortedKeys(int count)
{
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) {
        // Spreads the keys evenly over the 26 * 26 * 26 = 17576 combinations and writes n as three
        // base-26 digits. With a count of 1000, i = 1 gives n = 17 and "aar", and i = 500 gives
        // 8788 and "naa". Keys stay distinct only up to a count of 17576.
        const int n = i * 17576 / count;
        keys.push_back({static_cast<char>('a' + n / 676), static_cast<char>('a' + n / 26 % 26),
                        static_cast<char>('a' + n % 26)});
    }
    return keys;
}

TEST(TextDatabase, FindsKeysWithoutRegardToCase)
{
    CTextDatabase database;
    database.Add("ENG", "England");
    database.Add("eng_adj", "English");
    EXPECT_EQ(TextOf(database, "ENG"), "England");
    EXPECT_EQ(TextOf(database, "eng"), "England");
    EXPECT_EQ(TextOf(database, "Eng_ADJ"), "English");
    EXPECT_EQ(TextOf(database, "EN"), "<none>") << "an inner node holds no text";
    EXPECT_EQ(TextOf(database, "ENGL"), "<none>");
    EXPECT_EQ(TextOf(database, "FRA"), "<none>");
    EXPECT_EQ(TextOf(database, ""), "<none>");
    EXPECT_EQ(database.EntryCount(), 2);
}

TEST(TextDatabase, ALaterAddReplacesTheTextAndCounts)
{
    CTextDatabase database;
    database.Add("key", "first");
    database.Add("KEY", "second");
    EXPECT_EQ(TextOf(database, "Key"), "second");
    // The count is of adds, not of distinct keys: two adds under one key make 2. An add with an
    // empty key is ignored and not counted.
    EXPECT_EQ(database.EntryCount(), 2);
    database.Add("", "nothing");
    EXPECT_EQ(database.EntryCount(), 2);
}

TEST(TextDatabase, BuildingCollectsThenInsertsEverything)
{
    struct CCase {
        const char* name;
        std::vector<std::string> keys;
    };
    // The sizes 0, 1 and 2 are the edges of picking a middle entry. The prefixes make keys end on
    // nodes that longer keys pass through.
    const std::vector<CCase> cases = {
        {"nothing", {}},
        {"one entry", {"solo"}},
        {"two entries", {"aa", "bb"}},
        {"prefixes", {"a", "ab", "abc", "abd", "b"}},
        {"sorted block", SortedKeys(1000)},
    };
    for (const CCase& test : cases) {
        CTextDatabase database;
        database.BeginBuild();
        for (const std::string& key : test.keys)
            database.Add(key.c_str(), "t:" + key);
        EXPECT_TRUE(database.IsEmpty() || test.keys.empty()) << test.name;
        // Collected entries are not in the tree yet. The case without keys has no first key to ask
        // for, so it asks for "x".
        EXPECT_EQ(database.Find(test.keys.empty() ? "x" : test.keys[0].c_str()), nullptr)
            << test.name << ": nothing is found before EndBuild";
        database.EndBuild();
        EXPECT_FALSE(database.IsBuilding());
        EXPECT_EQ(database.IsEmpty(), test.keys.empty()) << test.name;
        EXPECT_EQ(database.EntryCount(), static_cast<int>(test.keys.size())) << test.name;
        for (const std::string& key : test.keys)
            EXPECT_EQ(TextOf(database, key.c_str()), "t:" + key) << test.name;
    }
}

TEST(TextDatabase, BuildingSortedKeysKeepsTheTreeShallow)
{
    // 2000 keys step through the combinations by about 9, less than the 26 of one last letter, so
    // every pair of first letters occurs. That is what fills the first two levels and makes the
    // bound of 52 hold for plain insertion.
    const std::vector<std::string> keys = SortedKeys(2000);
    CTextDatabase built;
    CTextDatabase plain;
    built.BeginBuild();
    for (const std::string& key : keys) {
        built.Add(key.c_str(), key);
        plain.Add(key.c_str(), key);
    }
    built.EndBuild();
    // Three levels of up to 26 letters: sorted insertion makes the first two
    // levels chains of 26, middle-first insertion trees of about five.
    EXPECT_GE(plain.Depth(), 52);
    EXPECT_LE(built.Depth(), 18);
}

TEST(TextDatabase, ARepeatedKeyInABuildKeepsTheLaterText)
{
    // The repeated key sits at every place of the sorted order, so that the
    // middle-first insertion reaches its copies in every order.
    for (const char* repeated : {"aa", "mm", "zz"}) {
        CTextDatabase database;
        database.BeginBuild();
        database.Add(repeated, "first");
        for (const std::string& key : SortedKeys(50))
            database.Add(key.c_str(), key);
        database.Add(repeated, "second");
        std::string upper = repeated;
        for (char& c : upper)
            c = static_cast<char>(c - 'a' + 'A');
        database.Add(upper.c_str(), "third");
        database.EndBuild();
        EXPECT_EQ(TextOf(database, repeated), "third") << repeated;
        // 50 generated keys and three adds of the repeated one: replaced texts still count.
        EXPECT_EQ(database.EntryCount(), 53) << repeated;
    }
}

TEST(TextDatabase, ForEachTextVisitsTextsInKeyOrder)
{
    CTextDatabase database;
    // Added out of order on purpose. A key comes before the longer keys it begins, and case does
    // not affect the order, so "A" precedes "ab" and "b" precedes "B_".
    for (const char* key : {"b", "abc", "A", "ab", "B_", "c"})
        database.Add(key, key);
    EXPECT_EQ(TextsInOrder(database), (std::vector<std::string>{"A", "ab", "abc", "b", "B_", "c"}));
}

TEST(TextDatabase, RemoveAllForgetsKeysButKeepsTextsValid)
{
    CTextDatabase database;
    database.Add("ENG", "England");
    const char* text = database.Find("ENG");
    database.RemoveAll();
    EXPECT_TRUE(database.IsEmpty());
    EXPECT_EQ(database.Find("ENG"), nullptr);
    EXPECT_EQ(database.EntryCount(), 0);
    // A pointer from Find outlives RemoveAll, so callers may still hold it. The test reads it
    // before Clear and makes no such promise afterwards.
    EXPECT_STREQ(text, "England");
    database.Clear();
    EXPECT_TRUE(TextsInOrder(database).empty());
}

// Loading config\text.csv into the program's database.
class TextDatabaseLoad : public CDataDirectoryFixture {
protected:
    void SetUp() override
    {
        CDataDirectoryFixture::SetUp();
        // The database is shared by the whole program, so entries of an earlier test would still
        // be found here.
        TextDatabase().Clear();
    }
    void TearDown() override
    {
        TextDatabase().Clear();
        CDataDirectoryFixture::TearDown();
    }

    // A line of the file: the key, then ten language columns.
    static std::string Row(const std::string& key, const std::string& c0, const std::string& c1 = "")
    {
        // Columns are numbered from 0 after the key, so Load(9) picks the field "c9". When c1 is
        // left out, column 1 is an empty field and the later ones keep their places.
        return key + ";" + c0 + ";" + c1 + ";c2;c3;c4;c5;c6;c7;c8;c9;\n";
    }

    void WriteText(const std::string& content) { WriteTable("config/text.csv", content); }

    CRecordingPlatform platform;
};

TEST_P(TextDatabaseLoad, ReadsTheChosenColumn)
{
    WriteText(Row("#comment", "x") + Row("ENG", "England", "Angleterre") + Row("fra", "France", "France") +
              "#EOF;\n");
    ASSERT_TRUE(TextDatabase().Load(0));
    EXPECT_STREQ(Translate("ENG"), "England");
    EXPECT_STREQ(Translate("eng"), "England");
    EXPECT_STREQ(Translate("FRA"), "France");
    EXPECT_STREQ(Translate("#comment"), "UNKNOWN STRING WANTED\n");
    EXPECT_STREQ(Translate("SPA"), "UNKNOWN STRING WANTED\n");
    EXPECT_EQ(TextDatabase().EntryCount(), 2);

    // Loading again replaces the texts of the earlier column under the same keys.
    ASSERT_TRUE(TextDatabase().Load(1));
    EXPECT_STREQ(Translate("Eng"), "Angleterre");
    ASSERT_TRUE(TextDatabase().Load(9));
    EXPECT_STREQ(Translate("Eng"), "c9");
    EXPECT_TRUE(platform.Shown().empty());
}

TEST_P(TextDatabaseLoad, SkipsShortKeysAndStopsAtTheEndMark)
{
    // Keys of fewer than two characters are passed over, and the end mark is recognised in lower
    // case. Only OK is left to count.
    WriteText(Row("X", "single") + Row("", "empty") + Row("OK", "fine") + "#eof;\n" + Row("AFTER", "never"));
    TextDatabase().Load(0);
    EXPECT_STREQ(Translate("X"), "UNKNOWN STRING WANTED\n");
    EXPECT_STREQ(Translate("OK"), "fine");
    EXPECT_STREQ(Translate("AFTER"), "UNKNOWN STRING WANTED\n");
    EXPECT_EQ(TextDatabase().EntryCount(), 1);
}

TEST_P(TextDatabaseLoad, TheLaterOfTwoLinesWins)
{
    // Other keys stand before, between and after the two spellings, so the later line must win by
    // its place in the file and not by where it falls in the sorted order. All five rows count.
    WriteText(Row("AA", "a") + Row("Dup", "first") + Row("MM", "m") + Row("DUP", "second") + Row("ZZ", "z") +
              "#EOF;\n");
    TextDatabase().Load(0);
    EXPECT_STREQ(Translate("dup"), "second");
    EXPECT_EQ(TextDatabase().EntryCount(), 5);
}

TEST_P(TextDatabaseLoad, ShowsOneBoxPerBlankInAKeyAndKeepsTheEntry)
{
    WriteText(Row("TWO  BLANKS", "spaced") + Row("NONE", "plain") + "#EOF;\n");
    TextDatabase().Load(0);
    const std::string message = "ERROR in language file, token 'TWO  BLANKS'\n";
    // The key has two blanks, so the same message appears twice; the entry is loaded all the same.
    ASSERT_EQ(platform.Texts().size(), 2u);
    for (const std::string& text : platform.Texts())
        EXPECT_NE(text.find(message), std::string::npos) << text;
    EXPECT_STREQ(Translate("two  blanks"), "spaced");
}

TEST_P(TextDatabaseLoad, TurnsBackslashNIntoALineBreak)
{
    // The file holds a backslash followed by the letter n, which becomes a carriage return and
    // line feed. A backslash before another letter, or at the end of the text, stays as it is.
    WriteText(Row("MULTI", "a\\nb\\n") + Row("LONE", "back\\slash\\") + "#EOF;\n");
    TextDatabase().Load(0);
    EXPECT_STREQ(Translate("MULTI"), "a\r\nb\r\n");
    EXPECT_STREQ(Translate("LONE"), "back\\slash\\");
}

TEST_P(TextDatabaseLoad, ARowWithoutTrailingSemicolonKeepsTheNextRow)
{
    // The line end closes the last column. Skipping to the next line after that would swallow
    // SECOND, or the end mark.
    WriteText("FIRST;one;c1;c2;c3;c4;c5;c6;c7;c8;c9\nSECOND;two;c1;c2;c3;c4;c5;c6;c7;c8;c9\n#EOF\n");
    TextDatabase().Load(0);
    EXPECT_STREQ(Translate("FIRST"), "one");
    EXPECT_STREQ(Translate("SECOND"), "two");
    EXPECT_EQ(TextDatabase().EntryCount(), 2);
}

TEST_P(TextDatabaseLoad, AFileWithoutEndMarkKeepsWhatItHeld)
{
    // The last row stops inside column 0, and its text is still taken.
    WriteText(Row("ONE", "1") + "LAST;final");
    TextDatabase().Load(0);
    EXPECT_STREQ(Translate("ONE"), "1");
    EXPECT_STREQ(Translate("LAST"), "final");
    EXPECT_TRUE(platform.Shown().empty());
}

TEST_P(TextDatabaseLoad, AMissingFileShowsTheBoxAndLeavesTheDatabaseEmpty)
{
    TextDatabase().Add("OLD", "stale");
    // Load answers true even without a file, so its result does not tell whether texts were read.
    // The old entries are gone either way.
    EXPECT_TRUE(TextDatabase().Load(0));
    ASSERT_EQ(platform.Texts().size(), 1u);
    EXPECT_NE(platform.Texts()[0].find("excel file not found: "), std::string::npos);
    EXPECT_TRUE(TextDatabase().IsEmpty());
    EXPECT_STREQ(Translate("OLD"), "UNKNOWN STRING WANTED\n");
}

TEST_P(TextDatabaseLoad, FindsTheFileWhateverTheCaseOfItsName)
{
    WriteTable("Config/TEXT.CSV", Row("ENG", "England") + "#EOF;\n");
    TextDatabase().Load(0);
    EXPECT_STREQ(Translate("ENG"), "England");
}

TEST_P(TextDatabaseLoad, ABinaryFileLoadsWithoutHarm)
{
    std::string block;
    // A fixed formula gives the same bytes on every run, zero bytes included. What is loaded from
    // them does not matter, only that Load returns and leaves no build open.
    for (int i = 0; i < 40000; ++i)
        block += static_cast<char>((i * 131 + i / 7) & 0xFF);
    dir.Write("config/text.csv", block);
    EXPECT_TRUE(TextDatabase().Load(0));
    EXPECT_FALSE(TextDatabase().IsBuilding());
}

TEST_P(TextDatabaseLoad, AColumnOutsideTheTableLoadsNothing)
{
    WriteText(Row("ENG", "England") + "#EOF;\n");
    // Columns run from 0 to 9. One outside them makes Load answer false, which a missing file does
    // not.
    EXPECT_FALSE(TextDatabase().Load(10));
    EXPECT_FALSE(TextDatabase().Load(-1));
    EXPECT_TRUE(TextDatabase().IsEmpty());
}

// The TEST_P cases above run only through this instantiation, which supplies their parameter.
INSTANTIATE_FOR_BOTH_LINE_ENDS(TextDatabaseLoad);

} // namespace
