/*
 * Reads and writes a ledger made of income and expense lists and two single last-month figures.
 * Read passes each field to ReadField, which picks the target array and its length and lets
 * ReadLedgerList fill it. The last-year totals are summed from their lists once the block is done
 * and are not written.
 */
#include "world/Ledger.h"

#include "base/Numbers.h"
#include "script/BlockReader.h"
#include "script/FloatArrayReader.h"
#include "script/FloatValue.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "script/PairValue.h"

#include <numeric>

namespace {

// N comes from the array itself, so income and expense lists of different lengths need no count.
// Zeros are written too, since leaving one out would shift the values after it.
template <int N>
CListValue* FloatList(const float (&values)[N])
{
    auto* list = new CListValue;
    for (float value : values)
        list->Add(new CFloatValue(value));
    return list;
}

template <int N>
float Sum(const float (&values)[N])
{
    return std::accumulate(values, values + N, 0.0f);
}

} // namespace

int ReadLedgerList(CTokenStream& stream, float* values, int count)
{
    return ReadFloatArray(stream, values, count, "Too many values for ledger-table", "ledger-table: Unexpected field");
}

int CLedger::Read(CTokenStream& stream)
{
    const int result = ReadBlock(stream, [this](CTokenStream& s) { return ReadField(s); });
    // Summed whatever the result, so the totals match the lists even when the file ended inside
    // the block.
    lastYearIncomeTotal = Sum(lastYearIncome);
    lastYearExpenseTotal = Sum(lastYearExpense);
    return result;
}

int CLedger::ReadField(CTokenStream& stream)
{
    const CToken& value = stream.Value();
    float* list = nullptr;
    // Must match the array that list points to, because the reader learns the array's size only
    // from count. The income cases keep this value and the expense cases replace it.
    int count = kIncomeCount;
    switch (stream.Key().type) {
    case KW_lastmonthincome:
    case KW_lastmonthexpense:
        if (value.type == TOKEN_NUMBER) {
            const float number = TextToFloat(value.text);
            (stream.Key().type == KW_lastmonthincome ? lastMonthIncome : lastMonthExpense) = number;
        }
        return 0;
    case KW_thismonthincome:
        list = thisMonthIncome;
        break;
    case KW_lastyearincome:
        list = lastYearIncome;
        break;
    case KW_income:
        list = income;
        break;
    case KW_thismonthexpense:
        list = thisMonthExpense;
        count = kExpenseCount;
        break;
    case KW_lastyearexpense:
        list = lastYearExpense;
        count = kExpenseCount;
        break;
    case KW_expense:
        list = expense;
        count = kExpenseCount;
        break;
    default:
        stream.ReportError("Ledger : Unexpected field");
        return -2;
    }
    // Checked before the list is read, so a single value in place of a list leaves the array as it
    // was.
    if (value.type != TOKEN_LBRACE) {
        stream.ReportError("ledger-table: Unexpected field");
        return -2;
    }
    // The list's own result is not passed on: the field counts as read and the ledger goes on with
    // the next key.
    ReadLedgerList(stream, list, count);
    return 0;
}

CListValue* CLedger::ToTree() const
{
    auto* list = new CListValue;
    list->Add(MakePair(KW_income, FloatList(income)));
    list->Add(MakePair(KW_expense, FloatList(expense)));
    list->Add(MakePair(KW_thismonthincome, FloatList(thisMonthIncome)));
    list->Add(MakePair(KW_thismonthexpense, FloatList(thisMonthExpense)));
    list->Add(MakePair(KW_lastyearincome, FloatList(lastYearIncome)));
    list->Add(MakePair(KW_lastyearexpense, FloatList(lastYearExpense)));
    list->Add(MakePair(KW_lastmonthincome, new CFloatValue(lastMonthIncome)));
    list->Add(MakePair(KW_lastmonthexpense, new CFloatValue(lastMonthExpense)));
    return list;
}
