/*
 * Puts small tables into config/editor.csv, loads them with LoadEditorTexts and checks what
 * EditorText then answers for each key. The loaded table is program-wide and outlives a load, so
 * several cases load twice to see what remains. Message boxes are read back through the recording
 * platform.
 */
#include "data/EditorText.h"

#include "base/StringTree.h"
#include "support/DataFixture.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

class EditorTextLoad : public CDataDirectoryFixture {
protected:
    void WriteEditor(const std::string& content) { WriteTable("config/editor.csv", content); }

    CRecordingPlatform platform;
};

TEST_P(EditorTextLoad, LoadsKeysAndTextsUntilTheEndMark)
{
    // Only the semicolon separates fields, so the comma and the quotes stay in the text. Lookup
    // ignores case both ways: t_cancel is found as T_CANCEL.
    WriteEditor("#c;;\n"
                "T_OK;OK;\n"
                "t_cancel;Cancel;\n"
                "T_LABEL;Province, of \"this\";\n"
                "#EOF;;\n"
                "T_AFTER;never;\n");
    LoadEditorTexts();
    EXPECT_STREQ(EditorText("T_OK"), "OK");
    EXPECT_STREQ(EditorText("T_CANCEL"), "Cancel");
    EXPECT_STREQ(EditorText("t_label"), "Province, of \"this\"");
    EXPECT_STREQ(EditorText("#c"), "UNKNOWN STRING WANTED\n");
    EXPECT_STREQ(EditorText("#EOF"), "UNKNOWN STRING WANTED\n");
    EXPECT_STREQ(EditorText("T_AFTER"), "UNKNOWN STRING WANTED\n");
    EXPECT_TRUE(platform.Shown().empty());
}

TEST_P(EditorTextLoad, ADuplicateKeyShowsTheBoxAndTheFirstTextStays)
{
    // T_OK and T_ok are one key. The box quotes the refused row's spelling, and the first text
    // wins, unlike in the text database.
    WriteEditor("T_OK;OK;\nT_ok;Again;\n#EOF;;\n");
    LoadEditorTexts();
    ASSERT_EQ(platform.Texts().size(), 1u);
    EXPECT_NE(platform.Texts()[0].find(" Duplicate string in text database T_ok"), std::string::npos)
        << platform.Texts()[0];
    EXPECT_STREQ(EditorText("T_OK"), "OK");
}

TEST_P(EditorTextLoad, ARowWithoutTrailingSemicolonKeepsTheNextRow)
{
    // The line end closes the text here. Skipping another line after it would lose T_SECOND.
    WriteEditor("T_FIRST;First\nT_SECOND;Second\n#EOF\n");
    LoadEditorTexts();
    EXPECT_STREQ(EditorText("T_FIRST"), "First");
    EXPECT_STREQ(EditorText("T_SECOND"), "Second");
}

TEST_P(EditorTextLoad, AFileWithoutEndMarkOrFinalLineEnd)
{
    WriteEditor("T_ONE;One;\nT_LAST;Last");
    LoadEditorTexts();
    EXPECT_STREQ(EditorText("T_ONE"), "One");
    EXPECT_STREQ(EditorText("T_LAST"), "Last");
}

TEST_P(EditorTextLoad, ALoadReplacesTheEarlierTable)
{
    WriteEditor("T_OLD;Old;\n#EOF;;\n");
    LoadEditorTexts();
    ASSERT_STREQ(EditorText("T_OLD"), "Old");
    WriteEditor("T_NEW;New;\n#EOF;;\n");
    LoadEditorTexts();
    EXPECT_STREQ(EditorText("T_OLD"), "UNKNOWN STRING WANTED\n");
    EXPECT_STREQ(EditorText("T_NEW"), "New");
}

TEST_P(EditorTextLoad, AMissingFileShowsTheBoxAndLeavesAnEmptyTable)
{
    WriteEditor("T_OLD;Old;\n#EOF;;\n");
    LoadEditorTexts();
    // The second load must find no file, yet still drop T_OLD from the first.
    std::remove((dir.Path() + "/config/editor.csv").c_str());
    LoadEditorTexts();
    ASSERT_EQ(platform.Texts().size(), 1u);
    EXPECT_NE(platform.Texts()[0].find("excel file not found: "), std::string::npos);
    ASSERT_NE(EditorTextTable(), nullptr);
    EXPECT_TRUE(EditorTextTable()->IsEmpty());
    EXPECT_STREQ(EditorText("T_OLD"), "UNKNOWN STRING WANTED\n");
}

INSTANTIATE_FOR_BOTH_LINE_ENDS(EditorTextLoad);

} // namespace
