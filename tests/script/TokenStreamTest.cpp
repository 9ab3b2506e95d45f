#include "script/TokenStream.h"

#include "base/AbortScope.h"

#include "data/CountryTags.h"
#include "script/KeywordTable.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A stream open for reading on a temporary file holding the text.
class StreamOn {
public:
    explicit StreamOn(const std::string& text)
    {
        path = dir.Write("s.txt", text);
        stream.Open(path.c_str(), "r");
    }
    ~StreamOn() { stream.Close(); }

    // Members are destroyed in reverse order, so the stream goes before the path and the folder
    // that holds its file.
    CTempDir dir;
    std::string path;
    CTokenStream stream;
};

template <class T>
std::vector<T> Items(const CObjectList<T>& list)
{
    std::vector<T> items;
    for (const T& item : list)
        items.push_back(item);
    return items;
}

TEST(TokenStream, StatementHeadsAnswerOneZeroMinusOneMinusTwo)
{
    StreamOn s("name = \"Big Map\" data = { } x y = 2");
    CTokenStream& stream = s.stream;

    ASSERT_EQ(stream.ReadStatement(), 1);
    EXPECT_EQ(stream.Key().type, KW_name);
    EXPECT_EQ(stream.Equals().type, TOKEN_EQUALS);
    EXPECT_EQ(stream.Value().type, TOKEN_STRING);
    EXPECT_STREQ(stream.Value().text, "Big Map");

    ASSERT_EQ(stream.ReadStatement(), 1);
    EXPECT_EQ(stream.Key().type, KW_data);
    EXPECT_EQ(stream.Value().type, TOKEN_LBRACE);
    EXPECT_EQ(stream.ReadStatement(), 0); // the closing brace is left unread
    EXPECT_EQ(stream.ReadStatement(), 0);
    EXPECT_EQ(stream.Peek().type, TOKEN_RBRACE);
    ASSERT_TRUE(stream.Next());

    // "x y": no "=" after the key; both tokens are consumed and the head
    // holds the key alone, nothing of the statement before.
    EXPECT_EQ(stream.ReadStatement(), -2);
    EXPECT_STREQ(stream.Key().text, "x");
    EXPECT_EQ(stream.Value().type, TOKEN_NONE);
    EXPECT_EQ(stream.Peek().type, TOKEN_EQUALS);
    ASSERT_TRUE(stream.Next());
    ASSERT_TRUE(stream.Next());
    EXPECT_EQ(stream.ReadStatement(), -1);
    EXPECT_EQ(stream.Peek().type, TOKEN_EOF);
    EXPECT_EQ(stream.Peek().type, TOKEN_EOF);
    EXPECT_FALSE(stream.Next());
}

// An abort requested while a file is read ends it at the next statement
// head, even inside a block with a token held: the rest of the file is never
// read.
TEST(TokenStream, AnAbortEndsTheFileAtTheNextStatement)
{
    StreamOn s("name = 1 data = { name = 2 data = 3 } name = 4");
    CTokenStream& stream = s.stream;
    ASSERT_EQ(stream.ReadStatement(), 1);
    ASSERT_EQ(stream.ReadStatement(), 1);
    ASSERT_EQ(stream.ReadStatement(), 1); // name = 2
    EXPECT_EQ(stream.Peek().type, KW_data);
    {
        CAbortScope scope("");
        scope.Abort();
        EXPECT_EQ(stream.ReadStatement(), -1);
        EXPECT_EQ(stream.Peek().type, TOKEN_EOF);
        EXPECT_FALSE(stream.Next());
    }
    // Stopped for good: the end of the scope does not bring the rest back.
    EXPECT_EQ(stream.ReadStatement(), -1);
}

TEST(TokenStream, DepthCountsTheBracesTaken)
{
    // Taken one by one: the stray } gives 0, a and = stay at 0, { gives 1, b and = stay at 1, {
    // gives 2, } gives 1, c stays at 1, } gives 0, the extra } stays at 0 and the last { gives 1.
    StreamOn s("} a = { b = { } c } } {");
    CTokenStream& stream = s.stream;
    std::vector<int> depths;
    while (stream.Next())
        depths.push_back(stream.Depth());
    // A closing brace with no block open leaves the depth at 0; a peeked
    // brace is not counted until it is taken.
    EXPECT_EQ(depths, (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 1, 1, 0, 0, 1}));
    EXPECT_EQ(stream.Depth(), 1);
    // The last block is still open here, so the 0 afterwards comes from Close and not from a
    // closing brace.
    stream.Close();
    EXPECT_EQ(stream.Depth(), 0);

    StreamOn peeked("{ }");
    EXPECT_EQ(peeked.stream.Peek().type, TOKEN_LBRACE);
    EXPECT_EQ(peeked.stream.Depth(), 0);
    ASSERT_TRUE(peeked.stream.Next());
    EXPECT_EQ(peeked.stream.Depth(), 1);
}

TEST(TokenStream, StatementCutShortByTheEndOfFile)
{
    // A head that lacks its equals sign or value because the file ends counts as the end, -1, and
    // not as the -2 of a malformed head.
    for (const char* text : {"", "key", "key =", "# only a comment"}) {
        StreamOn s(text);
        EXPECT_EQ(s.stream.ReadStatement(), -1) << text;
    }
}

TEST(TokenStream, PeekHoldsOneTokenForNext)
{
    StreamOn s("a b");
    CTokenStream& stream = s.stream;
    EXPECT_STREQ(stream.Peek().text, "a");
    EXPECT_STREQ(stream.Peek().text, "a");
    ASSERT_TRUE(stream.Next());
    EXPECT_STREQ(stream.Current().text, "a");
    ASSERT_TRUE(stream.Next());
    EXPECT_STREQ(stream.Current().text, "b");
    EXPECT_FALSE(stream.Next());
}

TEST(TokenStream, IntListsAcceptCommasAnywhere)
{
    struct Case {
        const char* text;
        int result;
        std::vector<int> items;
        int nextType; // what is left to read
    };
    // A list that closes properly answers 0 and its brace is taken, so z is next. On -2 the
    // numbers before the trouble are kept and the unfit token stays: 12abc is one string, not 12
    // and a rest. A number too big for an int becomes 2147483647.
    const Case cases[] = {
        {"{ 1, 2 ,3 } z", 0, {1, 2, 3}, TOKEN_STRING},
        {"{1 2 3} z", 0, {1, 2, 3}, TOKEN_STRING},
        {"{ , } z", 0, {}, TOKEN_STRING},
        {"{ ,1,, 2, } z", 0, {1, 2}, TOKEN_STRING},
        {"{ -4 12abc } z", -2, {-4}, TOKEN_STRING},
        {"{ 1 = 2 }", -2, {1}, TOKEN_EQUALS},
        {"{ 1 2", -2, {1, 2}, TOKEN_EOF},
        {"{ 99999999999 }", 0, {2147483647}, TOKEN_EOF},
    };
    for (const Case& c : cases) {
        StreamOn s(c.text);
        ASSERT_TRUE(s.stream.Next());
        ASSERT_EQ(s.stream.Current().type, TOKEN_LBRACE);
        CObjectList<int> list;
        EXPECT_EQ(s.stream.ReadIntList(list), c.result) << c.text;
        EXPECT_EQ(Items(list), c.items) << c.text;
        EXPECT_EQ(s.stream.Peek().type, c.nextType) << c.text;
    }
}

TEST(TokenStream, FloatAndTagLists)
{
    StreamOn s("{ 1.5, -2 0.125 } { ENG fra, Xxx REB } { ENG 5 }");
    CTokenStream& stream = s.stream;

    ASSERT_TRUE(stream.Next());
    CObjectList<float> floats;
    EXPECT_EQ(stream.ReadFloatList(floats), 0);
    // These fractions are exact in binary, so the floats can be compared for equality.
    EXPECT_EQ(Items(floats), (std::vector<float>{1.5f, -2.0f, 0.125f}));

    ASSERT_TRUE(stream.Next());
    CObjectList<int> tags;
    EXPECT_EQ(stream.ReadTagList(tags, TagToCountryId), 0);
    // Letter case does not matter for fra, and an unknown tag such as Xxx is added as 0 without
    // ending the list.
    EXPECT_EQ(Items(tags), (std::vector<int>{1, 2, 0, 339}));

    ASSERT_TRUE(stream.Next());
    CObjectList<int> mixed;
    EXPECT_EQ(stream.ReadTagList(mixed, TagToCountryId), -2); // a number is no tag
    EXPECT_EQ(Items(mixed), (std::vector<int>{1}));
    EXPECT_STREQ(stream.Peek().text, "5");
}

// TakeFloats stops at the first token it does not take, which stays unread,
// and at a number it has no room for.
TEST(TokenStream, TakeFloatsTakesNumbersAndCommasWhileThereIsRoom)
{
    struct CCase {
        const char* text;
        int room;
        std::vector<float> taken;
        const char* next;
    };
    const CCase cases[] = {
        {"1.5, -2 ,, 0.125 }", 8, {1.5f, -2.0f, 0.125f}, "}"},
        {"1 2 3 4", 2, {1.0f, 2.0f}, "3"},
        {"1, 2, x 4", 8, {1.0f, 2.0f}, "x"},
        {"{ 1 }", 8, {}, "{"},
        {"7", 8, {7.0f}, nullptr}, // the end of the file
        {"0.000 0.0001 10.000 0.00 0.0009 }", 8, {0.0f, 0.0001f, 10.0f, 0.0f, 0.0009f}, "}"},
    };
    for (const CCase& c : cases) {
        StreamOn s(c.text);
        float values[8] = {};
        const int stored = s.stream.TakeFloats(values, c.room);
        EXPECT_EQ(std::vector<float>(values, values + stored), c.taken) << c.text;
        if (c.next == nullptr)
            EXPECT_EQ(s.stream.Peek().type, TOKEN_EOF) << c.text;
        else
            EXPECT_STREQ(s.stream.Peek().text, c.next) << c.text;
    }
}

// The tag ART is also the keyword `art`: it must read as the tag, while a
// keyword that is no tag still ends the list.
TEST(TokenStream, ATagThatIsAKeywordReadsAsTheTag)
{
    StreamOn s("{ ENG ART art, FRA } { ENG province }");
    CTokenStream& stream = s.stream;
    const int art = TagToCountryId("ART");
    // An id of 0 stands for an unknown tag, so with 0 the expected list below would prove nothing.
    ASSERT_NE(art, 0);

    ASSERT_TRUE(stream.Next());
    CObjectList<int> tags;
    EXPECT_EQ(stream.ReadTagList(tags, TagToCountryId), 0);
    EXPECT_EQ(Items(tags), (std::vector<int>{1, art, art, 2}));

    ASSERT_TRUE(stream.Next());
    CObjectList<int> broken;
    EXPECT_EQ(stream.ReadTagList(broken, TagToCountryId), -2);
    EXPECT_EQ(Items(broken), (std::vector<int>{1}));
    EXPECT_EQ(stream.Peek().type, KW_province);
}

TEST(TokenStream, IdentifierListsTakeNonNegativeNumbers)
{
    struct Case {
        const char* text;
        int result;
        std::vector<int> ids;
    };
    // A negative number, which an integer list accepts, ends an identifier list with -2, and so
    // does a missing closing brace; ids read before that stay in the set.
    const Case cases[] = {
        {"{ 3, 5 ,7 }", 0, {3, 5, 7}},
        {"{ }", 0, {}},
        {"{ 3 -1 }", -2, {3}},
        {"{ 3 x }", -2, {3}},
        {"{ 3", -2, {3}},
    };
    for (const Case& c : cases) {
        StreamOn s(c.text);
        ASSERT_TRUE(s.stream.Next());
        CObjectList<CIdentifier> set;
        EXPECT_EQ(s.stream.ReadIdentifierList(4, set), c.result) << c.text;
        std::vector<int> ids;
        for (const CIdentifier& id : set) {
            EXPECT_EQ(id.type, 4);
            ids.push_back(id.id);
        }
        EXPECT_EQ(ids, c.ids) << c.text;
    }
}

TEST(TokenStream, ReportErrorNamesTheHeadLineAndFile)
{
    CRecordingPlatform platform;
    StreamOn s("a = 1\nfoo = bar\n");
    CTokenStream& stream = s.stream;

    // Before any statement the head is empty, never undefined.
    stream.ReportError("early");
    ASSERT_EQ(stream.ReadStatement(), 1);
    ASSERT_EQ(stream.ReadStatement(), 1);
    stream.ReportError("basevp: Unexpected field");

    ASSERT_EQ(platform.Texts().size(), 2u);
    // Key, equals and value are joined by single spaces, so an empty head still leaves two spaces
    // between the quotes.
    EXPECT_EQ(platform.Texts()[0], "\n---  ERROR : (early) '  ' Line = 1 file = " + s.path +
                                       "  ---\nDo you still want to continue?");
    EXPECT_EQ(platform.Texts()[1], "\n---  ERROR : (basevp: Unexpected field) 'foo = bar' Line = 3 file = " +
                                       s.path + "  ---\nDo you still want to continue?");
    // For listings the box carries the file, the line the statement is on
    // (the box's own line count has passed the line end after "bar") and the
    // message with the statement.
    const CMessageBox& box = platform.Shown()[1].box;
    EXPECT_EQ(box.sourceFile, s.path);
    EXPECT_EQ(box.sourceLine, 2);
    EXPECT_EQ(box.message, "basevp: Unexpected field 'foo = bar'");
    EXPECT_EQ(platform.Shown()[0].box.sourceLine, 1);
}

TEST(TokenStream, ErrorsCarryTheSourceNameAndTheLineOfTheStatement)
{
    CRecordingPlatform platform;
    CTempDir dir;
    // Line feeds inside a quoted string do not count towards the reported line. The key c stands
    // in the seventh line of the text, after the one inside the string, and is expected as 6; the
    // stray brace in the ninth is expected as 8.
    const std::string path = dir.Write("s.txt", "# comment\n\na = {\n  b\n  =\n  \"multi\nline\" c = 4\n}\n}\n");
    CTokenStream stream;
    ASSERT_TRUE(stream.Open(path.c_str(), "r", "as written.scn"));
    ASSERT_EQ(stream.ReadStatement(), 1); // a = { on line 3
    stream.ReportError("one");
    ASSERT_EQ(stream.ReadStatement(), 1); // b = "multi..." begins on line 4
    stream.ReportError("two");
    ASSERT_EQ(stream.ReadStatement(), 1); // c = 4 after the string's line end
    stream.ReportError("three");
    ASSERT_EQ(stream.ReadStatement(), 0); // the closing brace on line 7
    stream.Next();
    ASSERT_EQ(stream.ReadStatement(), 0); // a stray one on line 8
    stream.Next();
    // An answer of 0 moves the reported line too: this box names the line of the stray brace, not
    // that of c = 4.
    stream.ReportError("four");
    stream.Close();

    std::vector<int> lines;
    for (const CHeadlessPlatform::CShownBox& shown : platform.Shown()) {
        EXPECT_EQ(shown.box.sourceFile, "as written.scn");
        EXPECT_NE(shown.box.text.find("file = as written.scn "), std::string::npos) << shown.box.text;
        lines.push_back(shown.box.sourceLine);
    }
    EXPECT_EQ(lines, (std::vector<int>{3, 4, 6, 8}));
}

TEST(TokenStream, AFolderCannotBeOpenedForReading)
{
    CRecordingPlatform platform;
    CTempDir dir;
    CTokenStream stream;
    // OpenToRead fails without a box, while Open shows one for the same folder. Linux can open a
    // folder with mode "r" and fail at the first read, so a successful open alone does not prove a
    // readable file.
    EXPECT_FALSE(stream.OpenToRead(dir.Path().c_str()));
    EXPECT_TRUE(platform.Shown().empty());
    EXPECT_FALSE(stream.Open(dir.Path().c_str(), "r"));
    ASSERT_EQ(platform.Texts().size(), 1u);
    EXPECT_EQ(platform.Texts()[0],
              "\n---  Couldn't open file:" + dir.Path() + "\n  ---\nDo you still want to continue?");
    EXPECT_EQ(stream.ReadStatement(), -1);
}

TEST(TokenStream, UnopenableFileShowsABoxAndReadsAsEmpty)
{
    CRecordingPlatform platform;
    CTokenStream stream;
    EXPECT_FALSE(stream.Open("/nonexistent/dir/file.scn", "r"));
    ASSERT_EQ(platform.Texts().size(), 1u);
    EXPECT_EQ(platform.Texts()[0],
              "\n---  Couldn't open file:/nonexistent/dir/file.scn\n  ---\nDo you still want to continue?");
    EXPECT_FALSE(stream.HasFile());
    EXPECT_EQ(stream.Peek().type, TOKEN_EOF);
    EXPECT_EQ(stream.ReadStatement(), -1);
    // Without a file, reading acts as at the end of the file, but writing answers -2, so a caller
    // can notice lost output.
    EXPECT_EQ(stream.WriteToken(MakeNumberToken(1)), -2);
    stream.Close();

    CTokenStream writer;
    EXPECT_FALSE(writer.Open("/nonexistent/dir/out.scn", "w"));
    EXPECT_EQ(writer.WriteToken(MakeToken(TOKEN_LBRACE)), -2);
}

} // namespace
