/*
 * Pins down the calendar helpers: splitting and reordering the application's date, month names in
 * both directions, leap years, month lengths and the weekday on which a month begins. The tests of
 * the system date build a TestApp with an MM-DD-YYYY string and pass its app to the helper. The
 * remaining helpers take plain numbers or names. Fixed cases are checked first, then a walk over
 * centuries in which daysInMonth predicts firstWeekday, so an error in either breaks the chain.
 */
#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "time/Dates.h"

namespace {

TEST(Dates, FormatDateSplitsTheSystemDate) {
    TestApp t("06-14-1995");
    std::string year, month, day;
    formatDate(t.app, year, month, day);
    EXPECT_EQ(year, "1995");
    EXPECT_EQ(month, "06");
    EXPECT_EQ(day, "14");
}

TEST(Dates, TodayYmdReordersTheSystemDate) {
    TestApp t("01-05-2001");
    EXPECT_EQ(todayYmd(t.app), "20010105");
}

TEST(Dates, MonthNamesBothWays) {
    EXPECT_EQ(monthName(1), "January");
    // Month 5 is spelled in capitals, unlike its neighbours, and the reverse look-up below matches
    // that exact spelling.
    EXPECT_EQ(monthName(5), "MAY");
    EXPECT_EQ(monthName(12), "December");
    EXPECT_EQ(monthName(0), "");
    EXPECT_EQ(monthName(13), "");

    const std::pair<const char*, int> cases[] = {{"MAY", 5}, {"January", 1}, {"September", 9}, {"December", 12},
                                                 {"May", 7}, {"january", 7}, {"", 7},          {"MAY ", 7}};
    for (const auto& [name, expected] : cases) {
        // No name in the table stands for July, so a 7 afterwards proves that an unmatched name
        // leaves the argument untouched.
        int month = 7;
        monthNumber(name, month);
        EXPECT_EQ(month, expected) << '"' << name << '"';
    }
}

TEST(Dates, LeapYearsHaveTheCenturyException) {
    const std::pair<int, bool> cases[] = {{1994, false}, {1996, true},  {1900, false}, {2000, true},
                                          {2024, true},  {2100, false}, {2400, true},  {1601, false}};
    for (const auto& [year, leap] : cases) EXPECT_EQ(leapYear(year), leap) << year;
}

struct MonthCase {
    int month;
    int year;
    int weekday;  // of the 1st, 0 = Sunday
    int days;
};

TEST(Dates, WeekdayOfTheFirstAndLengthOfMonths) {
    const MonthCase cases[] = {
        {5, 1994, 0, 31},                                                         // the counting reference, a Sunday
        {6, 1995, 4, 30},                                                         // Thursday
        {2, 1996, 4, 29},  {3, 1996, 5, 31},                                      // Friday
        {2, 1997, 6, 28},  {2, 2000, 2, 29}, {2, 2100, 1, 28}, {3, 2100, 1, 31},  // Monday
        {4, 1994, 5, 30},                                                         // the month before the reference
        {12, 1993, 3, 31}, {1, 1990, 1, 31}, {2, 1900, 4, 28},
    };
    for (const MonthCase& c : cases) {
        EXPECT_EQ(firstWeekday(c.month, c.year), c.weekday) << c.month << "/" << c.year;
        EXPECT_EQ(daysInMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
    }
}

TEST(Dates, WeekdaysAgreeWithCountingDaysFromMay1994) {
    // Forward: each month starts where the last one's days end.
    int weekday = 0;
    // The index is year * 12 + month - 1, so 1994 * 12 + 4 = 23932 gives back month 5 of 1994.
    for (int index = 1994 * 12 + 4; index < 2300 * 12; ++index) {
        const int month = index % 12 + 1;
        const int year = index / 12;
        // Each weekday is built on the one before, so the first mismatch must stop the walk.
        ASSERT_EQ(firstWeekday(month, year), weekday) << month << "/" << year;
        weekday = (weekday + daysInMonth(month, year)) % 7;
    }
    // Backward from the same Sunday.
    weekday = 0;
    for (int index = 1994 * 12 + 4; index > 1700 * 12; --index) {
        const int month = index % 12 + 1;
        const int year = index / 12;
        ASSERT_EQ(firstWeekday(month, year), weekday) << month << "/" << year;
        const int before = index - 1;
        // The remainder of a negative number is negative in C++. From May to April 1994, (0 - 30)
        // % 7 is -2, and adding 7 gives 5, a Friday.
        weekday = ((weekday - daysInMonth(before % 12 + 1, before / 12)) % 7 + 7) % 7;
    }
}

TEST(Dates, MonthDaysTable) {
    const int expected[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The table is indexed by month number, hence the m - 1 on the expected side only. February
    // stays 28 here; daysInMonth supplies the leap day.
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(kMonthDays[static_cast<std::size_t>(m)], expected[m - 1]) << m;
}

}  // namespace
