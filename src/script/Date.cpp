/*
 * Reads, writes and calculates with dates in a calendar whose months are all equally long. Month
 * and day count from 0. Arithmetic goes through a single day number and back, which works only
 * while kDaysPerYear equals kMonthsPerYear * kDaysPerMonth.
 */
#include "script/Date.h"

#include "base/Numbers.h"
#include "script/BlockReader.h"
#include "script/IntValue.h"
#include "script/KeywordTable.h"
#include "script/KeywordValue.h"
#include "script/ListValue.h"
#include "script/PairValue.h"

CDate::CDate(int yearValue, int monthValue, int dayValue)
    : day(static_cast<std::int8_t>(dayValue)), month(static_cast<std::int8_t>(monthValue)),
      year(static_cast<std::int16_t>(yearValue))
{
}

int CDate::Read(CTokenStream& stream)
{
    return ReadBlock(stream, [this](CTokenStream& s) {
        const CToken& value = s.Value();
        switch (s.Key().type) {
        case KW_year:
            if (value.type == TOKEN_NUMBER)
                year = static_cast<std::int16_t>(SaturatingAtoi(value.text));
            return 0;
        case KW_month:
            // Relies on the month keywords being consecutive: january gives 0, the next one 1. An
            // unknown month is reported and the old one kept.
            if (value.type >= KW_january && value.type <= KW_december)
                month = static_cast<std::int8_t>(value.type - KW_january);
            else
                s.ReportError("Unknown month");
            return 0;
        case KW_day:
            if (value.type == TOKEN_NUMBER)
                day = static_cast<std::int8_t>(SaturatingAtoi(value.text));
            if (day >= kDaysPerMonth)
                day = kDaysPerMonth - 1;
            if (day < 0)
                day = 0;
            return 0;
        default:
            s.ReportError("Date : Unexpected field");
            return -2;
        }
    });
}

CListValue* CDate::ToTree() const
{
    // A month out of range is written as january, since adding it would give some unrelated
    // keyword.
    const int monthKeyword = month >= 0 && month < kMonthsPerYear ? KW_january + month : KW_january;
    auto* list = new CListValue;
    list->Add(MakePair(KW_year, new CIntValue(year)));
    list->Add(MakePair(KW_month, new CKeywordValue(monthKeyword)));
    list->Add(MakePair(KW_day, new CIntValue(day)));
    return list;
}

int CDate::DayNumber() const
{
    // Month 1, day 4 of year 0 gives kDaysPerMonth + 4.
    return (year * kMonthsPerYear + month) * kDaysPerMonth + day;
}

void CDate::SetFromDayNumber(int dayNumber)
{
    year = static_cast<std::int16_t>(dayNumber / kDaysPerYear);
    const int rest = dayNumber % kDaysPerYear;
    month = static_cast<std::int8_t>(rest / kDaysPerMonth);
    day = static_cast<std::int8_t>(rest % kDaysPerMonth);
}

void CDate::AddDays(int days)
{
    // Carries over month and year ends without any special case.
    SetFromDayNumber(DayNumber() + days);
}

// The first field that differs decides, from year to day; equal dates answer false.
bool CDate::IsAfter(const CDate& other) const
{
    if (year != other.year)
        return year > other.year;
    if (month != other.month)
        return month > other.month;
    return day > other.day;
}
