/*
 * Runs ReadDateField on small script files and checks its result, the date, the message boxes and
 * how far the stream was read. A block that is read whole gives 0, a value that is no block gives
 * -2 with one box, and a file ending inside the block gives -1.
 */
#include "script/DateField.h"

#include "script/Date.h"
#include "script/TokenStream.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DateField, ReadsABlockAndRefusesAnythingElse)
{
    // Fields that are not read keep these values: the block cut off after year = 1500 gives {1500,
    // 0, 1}, and a refused value leaves the whole date as it was.
    const CDate start(1419, 0, 1);
    struct Case {
        const char* text;
        const char* message; // null: the default one
        int result;
        CDate date;
        std::vector<std::string> boxes;
        bool restConsumed; // nothing but the end of the file is left
    };
    const Case cases[] = {
        {"date = { year = 1500 month = may day = 3 }", nullptr, 0, {1500, 4, 3}, {}, true},
        {"date = 1500", nullptr, -2, start, {"ERROR : (No left curly) 'date = 1500' Line = 1 file = "}, true},
        {"date = yes", "Illegal Argument", -2, start, {"ERROR : (Illegal Argument) 'date = yes' Line = 1 file = "}, true},
        // A refused value leaves the enclosing block's statements unread.
        {"date = 1500 year = 3 }", nullptr, -2, start, {"ERROR : (No left curly) 'date = 1500' Line = 1 file = "},
         false},
        {"date = { year = 1500", nullptr, -1, {1500, 0, 1}, {}, true},
    };
    for (const Case& c : cases) {
        CRecordingPlatform platform;
        CTempDir dir;
        const std::string path = dir.Write("d.txt", c.text);
        CTokenStream stream;
        stream.Open(path.c_str(), "r");
        // Reads the statement's head first, since ReadDateField starts at the value.
        stream.ReadStatement();
        CDate date = start;
        const int result = c.message == nullptr ? ReadDateField(stream, date) : ReadDateField(stream, date, c.message);
        const bool restConsumed = stream.Peek().type == TOKEN_EOF;
        stream.Close();

        EXPECT_EQ(result, c.result) << c.text;
        EXPECT_EQ(date, c.date) << c.text;
        EXPECT_EQ(restConsumed, c.restConsumed) << c.text;
        const std::vector<std::string> texts = platform.Texts();
        ASSERT_EQ(texts.size(), c.boxes.size()) << c.text;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // find counts from the start of the text, so the 6 skipped characters are taken off to
            // get the length.
            const std::string box = texts[i].substr(6, texts[i].find("  ---\n") - 6); // the message inside the frame
            EXPECT_EQ(box.substr(0, c.boxes[i].size()), c.boxes[i]) << c.text;
        }
    }
}

} // namespace
