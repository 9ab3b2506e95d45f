#pragma once

#include <cstdint>

class CTokenStream;
class CListValue;

// A date of the game's calendar: twelve months of 30 days. Written as
// "{ year = 1419 month = january day = 0 }"; the day is stored as the file
// gives it (0 to 29).
class CDate {
public:
    static constexpr int kDaysPerMonth = 30;
    static constexpr int kMonthsPerYear = 12;
    static constexpr int kDaysPerYear = kDaysPerMonth * kMonthsPerYear;

    CDate() = default;
    CDate(int yearValue, int monthValue, int dayValue);

    // Reads the block after "= {": 0 at the closing brace, -1 at the end of
    // the file. An unexpected key is reported and passed over with its value,
    // and reading goes on. Days beyond 29 become 29 and below 0 become 0; an
    // unknown month is reported and ignored.
    int Read(CTokenStream& stream);

    // year, month (as its keyword) and day; a month outside 0-11 is written
    // as january.
    CListValue* ToTree() const;

    // (year * 12 + month) * 30 + day.
    int DayNumber() const;
    void SetFromDayNumber(int dayNumber);
    void AddDays(int days);
    bool IsAfter(const CDate& other) const;

    friend bool operator==(const CDate& a, const CDate& b)
    {
        return a.year == b.year && a.month == b.month && a.day == b.day;
    }

    std::int8_t day = 0;
    std::int8_t month = 0;
    std::int16_t year = 0;
};
