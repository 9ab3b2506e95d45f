#pragma once

class CListValue;
class CTokenStream;

// A country's book of income and expense: this month's, this year's and last
// year's figures by category (12 income and 16 expense categories), and last
// month's totals. The editor shows none of it; it keeps what a scenario
// holds so that saving loses nothing.
class CLedger {
public:
    static constexpr int kIncomeCount = 12;
    static constexpr int kExpenseCount = 16;

    CLedger() = default;
    CLedger(const CLedger&) = delete;
    CLedger& operator=(const CLedger&) = delete;

    // The block after "ledger = {": 0 at the closing brace, -1 at the end of
    // the file. A refused field is reported and reading goes on. At the
    // closing brace last year's totals are summed again.
    int Read(CTokenStream& stream);
    // income, expense, thismonthincome, thismonthexpense, lastyearincome,
    // lastyearexpense (each a list on one line), lastmonthincome,
    // lastmonthexpense.
    CListValue* ToTree() const;

    float lastMonthIncomeByCategory[kIncomeCount] = {};
    float lastMonthExpenseByCategory[kExpenseCount] = {};
    float thisMonthIncome[kIncomeCount] = {};
    float thisMonthExpense[kExpenseCount] = {};
    float lastYearIncome[kIncomeCount] = {};
    float lastYearExpense[kExpenseCount] = {};
    float income[kIncomeCount] = {};
    float expense[kExpenseCount] = {};
    float lastYearIncomeTotal = 0.0f;
    float lastYearExpenseTotal = 0.0f;
    float lastMonthIncome = 0.0f;
    float lastMonthExpense = 0.0f;

private:
    int ReadField(CTokenStream& stream);
};

// Reads the numbers of a brace list whose "{" was just read into the first
// entries of values (at most count; entries not given keep their values).
// 0 once the closing brace is consumed, and 0 when a value beyond count is
// reported (the rest is left unread); -2 at anything that is neither a
// number nor a comma (reported, left unread).
int ReadLedgerList(CTokenStream& stream, float* values, int count);
