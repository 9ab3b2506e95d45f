/*
 * Checks what CriticalError shows and what follows from each answer, and how the headless platform
 * answers boxes without a user. Answers queued on a platform go to the boxes in the order they are
 * shown, so each must be queued before the call that needs it. With nothing queued, the fallback
 * answer or else the box's default button decides. The platform keeps shown boxes with their
 * answers, and the tests read them back afterwards. A CHeadlessPlatform is put in place here by a
 * CPlatformScope, while a CRecordingPlatform is simply declared.
 */
#include "base/CriticalError.h"

#include "base/AbortScope.h"

#include "platform/HeadlessPlatform.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(CriticalError, ShowsTheWrappedMessageWithAbortRetryIgnore)
{
    CRecordingPlatform platform;
    // The line break belongs to the message, not to the frame, so the expected text breaks before
    // the closing dashes.
    CriticalError("Couldn't open file:%s\n", "a.scn");

    ASSERT_EQ(platform.Shown().size(), 1u);
    const CMessageBox& box = platform.Shown()[0].box;
    EXPECT_EQ(box.text, "\n---  Couldn't open file:a.scn\n  ---\nDo you still want to continue?");
    EXPECT_EQ(box.caption, "Critical error!");
    EXPECT_EQ(box.buttons, BoxButtons::AbortRetryIgnore);
    EXPECT_EQ(box.DefaultAnswer(), BoxAnswer::Ignore);
    EXPECT_EQ(platform.Shown()[0].answer, BoxAnswer::Ignore);
}

TEST(CriticalError, RetryWithoutADebuggerReturnsLikeIgnore)
{
    CRecordingPlatform platform;
    platform.QueueAnswer(BoxAnswer::Retry);
    platform.QueueAnswer(BoxAnswer::Ignore);
    CriticalError("first");
    CriticalError("second");
    // The second box is the proof that the first call came back after Retry.
    ASSERT_EQ(platform.Shown().size(), 2u);
    EXPECT_EQ(platform.Shown()[0].answer, BoxAnswer::Retry);
}

TEST(CriticalError, CutsTheMessageAt1023Characters)
{
    CRecordingPlatform platform;
    const std::string longText(5000, 'x');
    CriticalError("%s", longText.c_str());
    // The limit holds for the formatted message alone: of 5000 characters 1023 stay, and the frame
    // is still added whole.
    const std::string expected = "\n---  " + std::string(1023, 'x') + "  ---\nDo you still want to continue?";
    EXPECT_EQ(platform.Texts().at(0), expected);
}

TEST(CriticalErrorDeathTest, AbortEndsTheProgramWithCode3)
{
    // EXPECT_EXIT runs the block in a child process, so the exit does not end the test run; the
    // platform is built inside the block for that reason.
    EXPECT_EXIT(
        {
            CHeadlessPlatform platform(nullptr);
            platform.QueueAnswer(BoxAnswer::Abort);
            CPlatformScope scope(platform);
            CriticalError("fatal");
        },
        testing::ExitedWithCode(3), "");
}

// Inside an abort scope the box says what Abort does, Abort stops instead of
// exiting, and every later box of the scope is answered unseen; the scope's
// end clears the request, and Abort exits again.
TEST(CriticalErrorDeathTest, AbortInsideAScopeStopsTheWorkInsteadOfExiting)
{
    CRecordingPlatform platform;
    {
        CAbortScope scope("Abort stops opening a.scn.");
        platform.QueueAnswer(BoxAnswer::Ignore);
        CriticalError("first");
        // Ignore inside a scope leaves no request behind, so the next box is still shown.
        EXPECT_FALSE(scope.Aborted());
        EXPECT_FALSE(CAbortScope::Requested());
        platform.QueueAnswer(BoxAnswer::Abort);
        CriticalError("second");
        EXPECT_TRUE(scope.Aborted());
        EXPECT_TRUE(CAbortScope::Requested());
        // No answer is queued for this box or the plain one below: both are answered without
        // reaching the platform, which is why two texts are counted after the scope.
        CriticalError("third");
        CMessageBox plain;
        plain.text = "a warning";
        BoxHandler().MessageBox(plain);
    }
    ASSERT_EQ(platform.Texts().size(), 2u);
    EXPECT_EQ(platform.Texts()[1],
              "\n---  second  ---\nDo you still want to continue?\n\nAbort stops opening a.scn.");
    EXPECT_FALSE(CAbortScope::Requested());
    EXPECT_EQ(CAbortScope::Active(), nullptr);
    EXPECT_EXIT(
        {
            platform.QueueAnswer(BoxAnswer::Abort);
            CriticalError("after the scope");
        },
        testing::ExitedWithCode(3), "");
}

TEST(HeadlessPlatform, AnswersTheDefaultButtonAndPrintsTheBox)
{
    CTempDir dir;
    const std::string logPath = dir.Path() + "/boxes.txt";
    std::FILE* log = std::fopen(logPath.c_str(), "w");
    ASSERT_NE(log, nullptr);
    CHeadlessPlatform platform(log);
    CPlatformScope scope(platform);

    InformationBox("Country has no capital\r\nsecond line");
    CriticalError("bad");
    CMessageBox query;
    query.text = "T_ADD_COUNTRY";
    query.caption = "Query";
    query.buttons = BoxButtons::YesNo;
    // Buttons count from 0, so 1 is the second button of Yes/No and the box answers No.
    query.defaultButton = 1;
    EXPECT_EQ(Platform().MessageBox(query), BoxAnswer::No);
    // Closing flushes the buffered lines; the file is read back below and could be incomplete
    // otherwise.
    std::fclose(log);

    ASSERT_EQ(platform.Shown().size(), 3u);
    EXPECT_EQ(platform.Shown()[0].answer, BoxAnswer::Ok);
    EXPECT_EQ(platform.Shown()[0].box.caption, "Information");
    EXPECT_EQ(platform.Shown()[1].answer, BoxAnswer::Ignore);
    // Line breaks inside a text are printed as " / ", CR LF as one; the break that opens the
    // critical box's text leaves no mark.
    EXPECT_EQ(ReadWholeFile(logPath),
              "Information: Country has no capital / second line [OK -> OK]\n"
              "Critical error!: ---  bad  --- / Do you still want to continue? [Abort/Retry/Ignore -> Ignore]\n"
              "Query: T_ADD_COUNTRY [Yes/No -> No]\n");
}

TEST(HeadlessPlatform, FallbackAnswerReplacesTheDefaultButton)
{
    CRecordingPlatform platform;
    platform.SetFallbackAnswer(BoxAnswer::Cancel);
    InformationBox("x");
    // An information box offers just OK, yet Cancel is recorded: the fallback is not matched
    // against the box's buttons.
    EXPECT_EQ(platform.Shown().at(0).answer, BoxAnswer::Cancel);
}

} // namespace
