/*
 * Checks how CCsvFile cuts a table into fields, turns them into numbers, skips, rewinds and hands
 * over its unread bytes. A read answers true when a semicolon or line end closed the field and
 * false when the end of the file did, even if there was text: the "y" of "x;y" comes with false.
 * Many tests rely on this, since the reader also remembers whether the last field took a line end
 * with it, and skipping lines depends on that. The fixture's tests run for both kinds of line end;
 * the plain ones read exact bytes from a file or from memory.
 */
#include "data/CsvFile.h"

#include "base/DataPath.h"

#include "support/DataFixture.h"

#include <climits>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// What one ReadField call gave: the text left in the buffer and the answer. The defaulted
// comparison lets a test compare whole lists of fields at once.
struct CField {
    std::string text;
    bool result;
    bool operator==(const CField& other) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of CField;
// without it a failure would not show the field in readable form.
void PrintTo(const CField& field, std::ostream* out)
{
    *out << '"' << field.text << "\" " << (field.result ? "true" : "false");
}

class CsvFileTest : public CDataDirectoryFixture {
protected:
    // Returns the path for the reader to open. The name is the same at each call, so a later table
    // takes the place of an earlier one.
    std::string Table(const std::string& text) { return WriteTable("table.csv", text); }

    // Every field up to and including the first read that answers false.
    static std::vector<CField> AllFields(CCsvFile& csv)
    {
        std::vector<CField> fields;
        char buffer[64];
        // A reader that failed to reach the end would loop forever; after 100 reads the list is
        // simply too long and the comparison fails.
        for (int guard = 0; guard < 100; ++guard) {
            const bool result = csv.ReadField(buffer);
            fields.push_back({buffer, result});
            if (!result)
                break;
        }
        return fields;
    }

    // The answer is dropped, so this also returns a last field ended by the end of the file. An
    // empty result can mean an empty field or no more text.
    static std::string Next(CCsvFile& csv)
    {
        char buffer[64];
        csv.ReadField(buffer);
        return buffer;
    }
};

TEST_P(CsvFileTest, CutsFieldsAtSemicolonsAndLineEnds)
{
    struct CCase {
        const char* name;
        std::string content;
        std::vector<CField> fields;
    };
    // In "a;\n" the semicolon closes "a", the line end closes an empty field after it, and the
    // read at the end of the file gives one more empty text with false. Each table that ends in a
    // line end therefore has that extra entry.
    const std::vector<CCase> cases = {
        {"empty field in the middle", "a;b;;c\n", {{"a", true}, {"b", true}, {"", true}, {"c", true}, {"", false}}},
        {"final line without line end", "x;y", {{"x", true}, {"y", false}}},
        {"trailing semicolon", "a;\n", {{"a", true}, {"", true}, {"", false}}},
        {"line end ends the field", "one\ntwo\n", {{"one", true}, {"two", true}, {"", false}}},
        {"empty line", "\n\nz\n", {{"", true}, {"", true}, {"z", true}, {"", false}}},
        {"empty file", "", {{"", false}}},
        {"commas, quotes and blanks are text", " a,b \"q\" ;c\n", {{" a,b \"q\" ", true}, {"c", true}, {"", false}}},
        {"a lone CR is text", "a\rb;c\n", {{"a\rb", true}, {"c", true}, {"", false}}},
    };
    for (const CCase& test : cases) {
        CCsvFile csv(Table(test.content).c_str());
        EXPECT_EQ(AllFields(csv), test.fields) << test.name;
    }
}

TEST_P(CsvFileTest, ALargeTableReadsTheSameAcrossTheReadersBlocks)
{
    // Lines of many lengths, some with a lone CR, over some hundred
    // kilobytes: the reader's block edges fall inside fields, after
    // separators, between CR and LF and after a lone CR.
    std::string text;
    std::vector<CField> expected;
    for (int i = 0; i < 60000; ++i) {
        // The plus sign after the CR keeps it away from the line end; directly before an LF it
        // would be taken as part of a CR LF pair and not as text.
        const std::string second = std::string(static_cast<std::size_t>(i % 7), 'x') + (i % 5 == 0 ? "\r+" : "");
        text += std::to_string(i) + ";" + second + "\n";
        expected.push_back({std::to_string(i), true});
        expected.push_back({second, true});
    }
    expected.push_back({"", false});
    CCsvFile csv(Table(text).c_str());
    std::vector<CField> fields;
    char buffer[64];
    do {
        const bool result = csv.ReadField(buffer);
        fields.push_back({buffer, result});
    } while (fields.back().result && fields.size() < expected.size());
    EXPECT_EQ(fields, expected);

    // Rewinding starts over from the first block.
    EXPECT_TRUE(csv.Rewind());
    EXPECT_EQ(Next(csv), "0");
    EXPECT_TRUE(csv.SkipLines(2));
    EXPECT_EQ(Next(csv), "2");
}

TEST_P(CsvFileTest, CutsLongFieldsAtTheBufferAndConsumesTheRest)
{
    CCsvFile csv(Table("abcdefghijkl;z\n").c_str());
    // The limit is the size of the array itself: 8 bytes hold 7 characters and the closing zero.
    // The "hijkl" that does not fit is passed over, so the next read starts at z and not in the
    // middle of the field.
    char small[8];
    EXPECT_TRUE(csv.ReadField(small));
    EXPECT_STREQ(small, "abcdefg");
    EXPECT_EQ(Next(csv), "z");

    // There is room for the closing zero alone, and the whole field must still be consumed.
    char one[1];
    CCsvFile again(Table("abc;d\n").c_str());
    EXPECT_TRUE(again.ReadField(one));
    EXPECT_STREQ(one, "");
    EXPECT_EQ(Next(again), "d");
}

TEST_P(CsvFileTest, ReadsNumbersTheWayAtoiAndAtofDo)
{
    CCsvFile csv(Table("12abc;;  -7;99999999999;3.5e2;1,5;x\n").c_str());
    int value = -1;
    // The empty second field counts as a number 0 and answers true, unlike a read at the end of
    // the file. The fourth is too large for an int and is held at INT_MAX.
    const std::vector<int> expected = {12, 0, -7, INT_MAX};
    for (int want : expected) {
        EXPECT_TRUE(csv.ReadInt(value));
        EXPECT_EQ(value, want);
    }
    double d = -1;
    EXPECT_TRUE(csv.ReadDouble(d));
    EXPECT_DOUBLE_EQ(d, 350.0);
    float f = -1;
    EXPECT_TRUE(csv.ReadFloat(f));
    EXPECT_FLOAT_EQ(f, 1.0f); // a decimal comma is not a decimal point
    EXPECT_TRUE(csv.ReadInt(value));
    EXPECT_EQ(value, 0);

    // At the end of the file the value is left alone.
    value = 42;
    EXPECT_FALSE(csv.ReadInt(value));
    EXPECT_EQ(value, 42);
    d = 4.5;
    EXPECT_FALSE(csv.ReadDouble(d));
    EXPECT_EQ(d, 4.5);
}

TEST_P(CsvFileTest, ANumberEndedByTheEndOfTheFileIsNotTaken)
{
    CCsvFile csv(Table("7;8").c_str());
    int value = 0;
    EXPECT_TRUE(csv.ReadInt(value));
    EXPECT_EQ(value, 7);
    // ReadField would hand over the text "8" along with its false, but the number reads store a
    // value just when the answer is true, so the 7 stays.
    EXPECT_FALSE(csv.ReadInt(value));
    EXPECT_EQ(value, 7);
}

TEST_P(CsvFileTest, SkipFieldsPassesOverSeparatorsAndLineEnds)
{
    CCsvFile csv(Table("a;b;c\nd;e\n").c_str());
    // A line end closes a field as a semicolon does: after "c" is read, skipping one field passes
    // "d" on the next line.
    EXPECT_TRUE(csv.SkipFields(2));
    EXPECT_EQ(Next(csv), "c");
    EXPECT_TRUE(csv.SkipFields(1));
    EXPECT_EQ(Next(csv), "e");
    // Skipping nothing succeeds even here, where the whole file has been read; skipping one more
    // field does not.
    EXPECT_TRUE(csv.SkipFields(0));
    EXPECT_FALSE(csv.SkipFields(1));
}

TEST_P(CsvFileTest, SkipLinesSkipsOnlyTheUnfinishedPartOfARecord)
{
    struct CCase {
        const char* name;
        std::string content;
        int fieldsRead;
        int lines;
        std::string next;
    };
    // The record of the last read counts as the first line to skip, even if that read already took
    // its line end. After two reads of "k;v\nnext;\n" the reader stands before "next", and
    // skipping one line moves nothing; skipping two passes one further line. At the start of the
    // file nothing has been read, so a whole line goes.
    const std::vector<CCase> cases = {
        {"header at the start", "head;er\nfirst;\n", 0, 1, "first"},
        {"stopped inside the record", "k;v;w\nnext;\n", 1, 1, "next"},
        {"trailing semicolon left", "k;v;\nnext;\n", 2, 1, "next"},
        {"record already ended", "k;v\nnext;\n", 2, 1, "next"},
        {"record ended, two lines", "k;v\nskipped;\nnext;\n", 2, 2, "next"},
        {"empty line read", "\nnext;\n", 1, 1, "next"},
        {"two lines from inside", "k;v\nskipped;\nnext;\n", 1, 2, "next"},
    };
    for (const CCase& test : cases) {
        CCsvFile csv(Table(test.content).c_str());
        for (int i = 0; i < test.fieldsRead; ++i)
            Next(csv);
        EXPECT_TRUE(csv.SkipLines(test.lines)) << test.name;
        EXPECT_EQ(Next(csv), test.next) << test.name;
    }
}

TEST_P(CsvFileTest, SkipLinesTwiceSkipsTwoLines)
{
    CCsvFile csv(Table("one\ntwo\nthree\n").c_str());
    EXPECT_TRUE(csv.SkipLines(1));
    // The line end taken by the first skip must not be credited to the second, or this call would
    // skip nothing and "two" would come next.
    EXPECT_TRUE(csv.SkipLines(1));
    EXPECT_EQ(Next(csv), "three");
}

TEST_P(CsvFileTest, SkipLinesReportsTheEndOfTheFile)
{
    CCsvFile csv(Table("only;line\n").c_str());
    // There is one line to skip, so the second is missing and the answer is false.
    EXPECT_FALSE(csv.SkipLines(2));
    // Text that runs into the end of the file without a line end does not count as a skipped line.
    CCsvFile unterminated(Table("no line end").c_str());
    EXPECT_FALSE(unterminated.SkipLines(1));
}

TEST_P(CsvFileTest, RewindStartsOverInsideTheFirstRecord)
{
    CCsvFile csv(Table("a;b\nc\n").c_str());
    EXPECT_EQ(Next(csv), "a");
    EXPECT_EQ(Next(csv), "b");
    EXPECT_TRUE(csv.Rewind());
    EXPECT_EQ(Next(csv), "a");
    EXPECT_EQ(Next(csv), "b");
    // The line end read before rewinding must not count for the first line.
    EXPECT_TRUE(csv.Rewind());
    // If it did count, this skip would move nothing and the next field would be "a" again.
    EXPECT_TRUE(csv.SkipLines(1));
    EXPECT_EQ(Next(csv), "c");
}

TEST_P(CsvFileTest, BinaryBytesStayInTheirFieldAndNothingRunsOver)
{
    // The lengths are given because the bytes include a zero, at which a plain C string would end.
    // dir.Write is used here in place of Table, so the bytes do not pass through the line end
    // handling of the fixture.
    const std::string bytes = std::string("\x01\xfe\r\x7f;\x80", 6) + std::string(1, '\0') + "z\n";
    CCsvFile csv(dir.Write("binary.csv", bytes).c_str());
    char buffer[16];
    EXPECT_TRUE(csv.ReadField(buffer));
    // The comparison takes a fixed number of bytes, closing zero included. In the second field the
    // zero byte is content, so strlen would miss the z behind it.
    EXPECT_EQ(std::string(buffer, 5), std::string("\x01\xfe\r\x7f\0", 5));
    EXPECT_TRUE(csv.ReadField(buffer));
    EXPECT_EQ(std::string(buffer, 4), std::string("\x80\0z\0", 4));

    // A larger block of every byte value: every field fits its buffer and
    // the reads come to an end.
    std::string block;
    // 7919 is odd, so any 256 steps in a row give each byte value once, separators and zeros among
    // them.
    for (int i = 0; i < 65536; ++i)
        block += static_cast<char>((i * 7919) & 0xFF);
    CCsvFile blob(dir.Write("blob.bin", block).c_str());
    // Room for three characters makes most fields longer than the buffer, so the cutting is tried
    // over and over.
    char field[4];
    int reads = 0;
    while (blob.ReadField(field)) {
        EXPECT_LT(std::strlen(field), sizeof field);
        ++reads;
    }
    EXPECT_GT(reads, 0);
    // A read that answers true uses up at least the separator that closed its field, so there
    // cannot be more of them than bytes.
    EXPECT_LE(reads, 65536);
}

INSTANTIATE_FOR_BOTH_LINE_ENDS(CsvFileTest);

// Every field up to and including the first read that answers false.
std::vector<CField> EveryField(CCsvFile& csv)
{
    std::vector<CField> fields;
    char buffer[64];
    // There is no guard on the number of reads, as these tables are far longer than the 100 fields
    // AllFields allows.
    do {
        const bool result = csv.ReadField(buffer);
        fields.push_back({buffer, result});
    } while (fields.back().result);
    return fields;
}

TEST(CsvFile, TextInMemoryReadsAsTheFileDoesAndTheRestComesBackUnchanged)
{
    // Several blocks long, with CR LF pairs and lone CRs.
    std::string text;
    // Every fourth line ends in CR CR LF: the first CR is text of the field, the second belongs to
    // the line end.
    for (int i = 0; i < 30000; ++i)
        text += std::to_string(i) + ";" + std::string(static_cast<std::size_t>(i % 9), 'y') +
                (i % 4 == 0 ? "\r" : "") + "\r\n";
    CTempDir dir;
    CCsvFile file(dir.Write("t.csv", text).c_str());
    // The string_view picks the constructor that reads the text itself; a C string would be taken
    // as a path.
    CCsvFile memory{std::string_view(text)};
    EXPECT_TRUE(memory.IsOpen());
    const std::vector<CField> fields = EveryField(file);
    // 30000 lines of two fields each, and the empty field at the end of the file.
    EXPECT_EQ(fields.size(), 60001u);
    EXPECT_EQ(EveryField(memory), fields);
    EXPECT_TRUE(memory.Rewind());
    EXPECT_TRUE(memory.SkipLines(3));
    char buffer[8];
    EXPECT_TRUE(memory.ReadField(buffer));
    EXPECT_STREQ(buffer, "3");

    // The bytes after what was read, as they are: no line end is folded.
    EXPECT_TRUE(file.Rewind());
    EXPECT_TRUE(file.ReadField(buffer));
    // The text already in the string shows that ReadRest appends and does not replace.
    std::string rest = "kept:";
    file.ReadRest(rest);
    // Reading "0" also used up its semicolon, so the rest begins at byte 2.
    EXPECT_EQ(rest, "kept:" + text.substr(2));
    file.ReadRest(rest);
    // The 5 characters of "kept:" less the 2 bytes read before give the 3. The second call finds
    // nothing left and adds nothing.
    EXPECT_EQ(rest.size(), text.size() + 3); // nothing more
    EXPECT_FALSE(file.ReadField(buffer));
    rest.clear();
    memory.ReadRest(rest);
    EXPECT_EQ(rest, text.substr(text.find("3;") + 2));

    // No text at all is an open, empty table.
    CCsvFile none{std::string_view()};
    EXPECT_TRUE(none.IsOpen());
    EXPECT_FALSE(none.ReadField(buffer));
    EXPECT_STREQ(buffer, "");
    EXPECT_TRUE(none.Rewind());
}

TEST(CsvFile, AMissingFileShowsTheBoxAndReadsAsEmpty)
{
    CRecordingPlatform platform;
    CTempDir dir;
    SetDataDirectory(dir.Path());
    CCsvFile csv(ResolveDataPath("db\\missing.csv").c_str());
    // The data directory is global, so it is put back before the first assertion that could leave
    // the test early.
    SetDataDirectory(".");
    // The box names the table and the data folder it was looked for in.
    ASSERT_EQ(platform.Texts().size(), 1u);
    // message is the text without the frame of dashes that text carries. The backslash of the
    // requested path appears as a slash.
    EXPECT_EQ(platform.Shown()[0].box.message,
              "excel file not found: db/missing.csv in the data folder " + dir.Path() + "\n");
    EXPECT_EQ(platform.Shown()[0].box.caption, "Critical error!");
    EXPECT_FALSE(csv.IsOpen());

    // The old content must go: a failed read still leaves an empty string in the buffer, while the
    // number reads below leave their values alone.
    char buffer[8] = "junk";
    EXPECT_FALSE(csv.ReadField(buffer));
    EXPECT_STREQ(buffer, "");
    int value = 5;
    EXPECT_FALSE(csv.ReadInt(value));
    EXPECT_EQ(value, 5);
    float f = 2.5f;
    EXPECT_FALSE(csv.ReadFloat(f));
    EXPECT_EQ(f, 2.5f);
    EXPECT_FALSE(csv.SkipFields(1));
    EXPECT_FALSE(csv.SkipLines(1));
    EXPECT_FALSE(csv.Rewind());
    // The box came from opening the file; none of the failed calls since then has shown another.
    EXPECT_EQ(platform.Shown().size(), 1u);
}

TEST(CsvFile, AnOpenedFileShowsNoBox)
{
    // The platform is in place before the file is opened, so a box shown by the constructor would
    // be recorded.
    CRecordingPlatform platform;
    CTempDir dir;
    CCsvFile csv(dir.Write("t.csv", "a;\n").c_str());
    EXPECT_TRUE(csv.IsOpen());
    EXPECT_TRUE(platform.Shown().empty());
}

} // namespace
