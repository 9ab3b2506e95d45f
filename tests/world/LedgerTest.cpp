/*
 * Reads ledgers and loans from script text and checks the values kept, the text written back and
 * the errors reported. A ledger is a set of fixed lists plus totals worked out from them, and
 * needs neither countries nor the registry. A loan has an identifier, so its tests use a fixture
 * that resets the registry before and after. In both, a bad field is reported and the rest of the
 * block is still read. Each case has its own recorder, so reports cannot mix.
 */
#include "world/Ledger.h"

#include "data/CountryTags.h"
#include "script/IdentifierRegistry.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "support/PrintValue.h"
#include "support/ScriptText.h"
#include "world/Loan.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Errors = std::vector<std::string>;

std::string Written(const CLoan& loan)
{
    CValueRef tree(loan.ToTree());
    return CompactPrint(*tree);
}

TEST(LedgerTest, ListsFillTheirFirstEntriesAndTheRestKeepTheirValues)
{
    CRecordingPlatform platform;
    CLedger ledger;
    // Set before reading, to show that a shorter list overwrites only its first entries and leaves
    // the others alone.
    ledger.income[5] = 9.0f;
    ledger.lastYearExpense[15] = 10.0f;
    ASSERT_EQ(ReadScriptBlock(ledger, "ledger = { income = { 1 2, 3 } lastyearexpense = { 1 1 1 1 } "
                                      "lastmonthincome = 4.5 lastmonthexpense = x }"),
              0);
    EXPECT_TRUE(platform.Texts().empty());
    EXPECT_EQ(ledger.income[2], 3.0f);
    EXPECT_EQ(ledger.income[5], 9.0f);
    EXPECT_EQ(ledger.lastMonthIncome, 4.5f);
    // A word where a number belongs gives no report here, and the value stays 0.
    EXPECT_EQ(ledger.lastMonthExpense, 0.0f);
    // The total covers the whole list, not just what was read: 4 * 1 from the text plus the 10 set
    // before makes 14.
    EXPECT_EQ(ledger.lastYearExpenseTotal, 14.0f);

    // Income lists have twelve entries and expense lists sixteen, and all of them are written,
    // zeros included, with three decimals.
    const std::string twelve = "{ 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 } ";
    const std::string sixteen =
        "{ 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 } ";
    // The totals do not appear in the file. At depth 1 the fields are indented by 2 * 4 = 8
    // spaces.
    EXPECT_EQ(PrintField(KW_ledger, ledger.ToTree(), 1),
              "ledger = { \r\n"
              "        income = { 1.000 2.000 3.000 0.000 0.000 9.000 0.000 0.000 0.000 0.000 0.000 0.000 } \r\n"
              "        expense = " + sixteen + "\r\n"
              "        thismonthincome = " + twelve + "\r\n"
              "        thismonthexpense = " + sixteen + "\r\n"
              "        lastyearincome = " + twelve + "\r\n"
              "        lastyearexpense = { 1.000 1.000 1.000 1.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 "
              "0.000 0.000 0.000 10.000 } \r\n"
              "        lastmonthincome = 4.500 \r\n"
              "        lastmonthexpense = 0.000 \r\n"
              "        } ");
}

TEST(LedgerTest, BrokenListsAreReportedAndReadingGoesOn)
{
    struct Case {
        const char* field;
        Errors errors;
    };
    // The first list is two values too long but gives one report, not two. A word inside a list, a
    // number where a list belongs and an unknown key give one report each as well.
    const Case cases[] = {
        {"lastyearincome = { 1 2 3 4 5 6 7 8 9 10 11 12 13 14 }",
         {"ERROR : (Too many values for ledger-table) 'lastyearincome = {'"}},
        {"income = { 1 two 3 }", {"ERROR : (ledger-table: Unexpected field) 'income = {'"}},
        {"income = 5", {"ERROR : (ledger-table: Unexpected field) 'income = 5'"}},
        {"military = { 1 2 }", {"ERROR : (Ledger : Unexpected field) 'military = {'"}},
    };
    for (const Case& c : cases) {
        CRecordingPlatform platform;
        CLedger ledger;
        bool atEnd = false;
        // The value behind the bad field shows that reading found its way back to the ledger.
        const std::string text = std::string("ledger = { ") + c.field + " lastmonthexpense = 2 }";
        EXPECT_EQ(ReadScriptBlock(ledger, text, &atEnd), 0) << c.field;
        EXPECT_TRUE(atEnd) << c.field;
        EXPECT_EQ(ReportedErrors(platform), c.errors) << c.field;
        EXPECT_EQ(ledger.lastMonthExpense, 2.0f) << c.field;
    }
    CRecordingPlatform platform;
    CLedger ledger;
    ReadScriptBlock(ledger, "ledger = { lastyearincome = { 1 2 3 4 5 6 7 8 9 10 11 12 13 } }");
    EXPECT_EQ(ledger.lastYearIncome[11], 12.0f);
    // The thirteenth value must not reach the total: 1 + 2 + ... + 12 = 78, while with 13 it would
    // be 91.
    EXPECT_EQ(ledger.lastYearIncomeTotal, 78.0f);
}

class LoanTest : public testing::Test {
protected:
    // Loans register themselves by identifier, so each test starts and ends with an empty
    // registry.
    void SetUp() override { InitIdentifiers({}); }
    void TearDown() override { InitIdentifiers({}); }

    CRecordingPlatform platform;
};

TEST_F(LoanTest, LoansReadAndWriteBack)
{
    struct Case {
        const char* block;
        const char* written;
        Errors errors;
    };
    // Values out of range are reported but kept, so the file shows what was read: an interest of 0
    // or 1001 is written back as it stands, while 1000 is still allowed. Not given and given as 0
    // are different things for the interest, as the third and fifth cases show. The missing lender
    // can only be known at the end of the block, so its report comes last and quotes the loan's
    // own opening. The field paid is accepted and dropped.
    const Case cases[] = {
        {"id = { type = 7 id = 12 } tag = bank interest = 5 amount = 300 expirydate = { year = 1450 } paid = yes",
         "{ id = { type = 7 id = 12 } tag = bank interest = 5 amount = 300 "
         "expirydate = { year = 1450 month = january day = 0 } }",
         {}},
        // The bank's own tag is the bank.
        {"tag = MIN interest = 1000 amount = 1",
         "{ id = { type = 0 id = 0 } tag = bank interest = 1000 amount = 1 "
         "expirydate = { year = 0 month = january day = 0 } }",
         {}},
        // ART is also a keyword.
        {"tag = ART interest = 0 amount = 0",
         "{ id = { type = 0 id = 0 } tag = ART interest = 0 amount = 0 "
         "expirydate = { year = 0 month = january day = 0 } }",
         {"ERROR : (interest cant be below 1 or > 1000 \n) 'interest = 0'",
          "ERROR : (amount cant be below 1 $) 'amount = 0'"}},
        // No lender: reported, kept, and written as the bank, which is what
        // the tag of no country (MIN) reads back as.
        {"tag = XYZ interest = 1001 amount = 5",
         "{ id = { type = 0 id = 0 } tag = bank interest = 1001 amount = 5 "
         "expirydate = { year = 0 month = january day = 0 } }",
         {"ERROR : (interest cant be below 1 or > 1000 \n) 'interest = 1001'",
          "ERROR : (Must specify an owner of a loan \n) 'loan = {'"}},
        // No interest given: none is written (a 0 would read back out of range).
        {"tag = FRA expirydate = 1450 amount = 7",
         "{ id = { type = 0 id = 0 } tag = FRA amount = 7 "
         "expirydate = { year = 0 month = january day = 0 } }",
         {"ERROR : (No left curly) 'expirydate = 1450'"}},
        // An interest that is no number (12abc is a word) is reported as such
        // and keeps the interest read before it.
        {"tag = FRA interest = 7 interest = abc interest = 12abc amount = 7",
         "{ id = { type = 0 id = 0 } tag = FRA interest = 7 amount = 7 "
         "expirydate = { year = 0 month = january day = 0 } }",
         {"ERROR : (interest has to be a number \n) 'interest = abc'",
          "ERROR : (interest has to be a number \n) 'interest = 12abc'"}},
        // So is an amount, which keeps the amount read before it.
        {"tag = FRA interest = 7 amount = 9 amount = lots",
         "{ id = { type = 0 id = 0 } tag = FRA interest = 7 amount = 9 "
         "expirydate = { year = 0 month = january day = 0 } }",
         {"ERROR : (amount has to be a number \n) 'amount = lots'"}},
    };
    for (const Case& c : cases) {
        CRecordingPlatform recording;
        CLoan loan(TagToCountryId("SWE"));
        bool atEnd = false;
        EXPECT_EQ(ReadScriptBlock(loan, std::string("loan = { ") + c.block + " }", &atEnd), 0) << c.block;
        EXPECT_TRUE(atEnd) << c.block;
        EXPECT_EQ(Written(loan), c.written) << c.block;
        EXPECT_EQ(ReportedErrors(recording), c.errors) << c.block;
        // The borrower comes from the constructor. The tag in the block names the lender and must
        // not change it.
        EXPECT_EQ(loan.borrower, (CIdentifier{kCountryIdentifierType, TagToCountryId("SWE")}));
    }
}

TEST_F(LoanTest, ALoanLeavesTheRegistryWhenDestroyed)
{
    {
        // The identifier is only known once the block is read, so the lookup comes after reading
        // and must find this very object.
        CLoan loan;
        ASSERT_EQ(ReadScriptBlock(loan, "loan = { id = { type = 7 id = 40 } tag = bank }"), 0);
        EXPECT_EQ(FindTracked(CIdentifier{7, 40}), &loan);
        // A loan without identifier is in no registry.
        CLoan unnamed;
        ASSERT_EQ(ReadScriptBlock(unnamed, "loan = { id = { type = 0 id = 0 } tag = bank }"), 0);
        // The null identifier finds nothing, although a loan that carries it is alive at this
        // point.
        EXPECT_EQ(FindTracked(CIdentifier{}), nullptr);
    }
    EXPECT_EQ(FindTracked(CIdentifier{7, 40}), nullptr);
    // No entry at all may be left, which also covers the loan without identifier.
    EXPECT_EQ(RegistryB()->EntryCount(), 0);
}

} // namespace
