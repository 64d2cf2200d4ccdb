/*
 * Cuts the clock's system date into its parts and does the calendar sums for months: names,
 * lengths and the weekday of the 1st. The date functions read the clock at each call and slice its
 * text by position, without checking that it is a date. The month functions keep no state; given a
 * month number outside 1-12 they return 0 or an empty string.
 */
#include "time/Dates.h"

#include <array>
#include <cstdlib>

#include "store/Context.h"

namespace {

constexpr std::array<const char*, 12> kMonthNames{"January",   "February", "March",    "April",
                                                  "MAY",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};

// Parts of the system date, cut safely should the clock give a short text.
std::string first(const std::string& text, std::size_t n) { return text.substr(0, n); }
std::string last(const std::string& text, std::size_t n) {
    return text.size() > n ? text.substr(text.size() - n) : text;
}

// A running day number in the Gregorian calendar; only differences are used.
long civilDays(long y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last. The month term then gives the days before each month: 0 for March, (153 + 2)
    // / 5 = 31 for April.
    y -= m <= 2 ? 1 : 0;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153L * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

}  // namespace

void formatDate(Context& ctx, std::string& year, std::string& month, std::string& day) {
    const std::string date = ctx.sys.clock.systemDate();
    year = last(date, 4);
    month = first(date, 2);
    day = first(last(date, 7), 2);
}

std::string todayYmd(Context& ctx) {
    const std::string date = ctx.sys.clock.systemDate();
    // "05-17-1995" leaves "17-1995" here, and the result is "19950517".
    const std::string rest = date.size() > 3 ? date.substr(3) : "";
    return last(rest, 4) + first(date, 2) + first(rest, 2);
}

std::string monthName(int month) {
    if (month < 1 || month > 12) return "";
    return kMonthNames[static_cast<std::size_t>(month - 1)];
}

std::string spelledDate(const std::string& year, const std::string& month, const std::string& day) {
    return monthName(std::atoi(month.c_str())) + " " + day + ",  " + year;
}

void monthNumber(const std::string& name, int& month) {
    for (std::size_t i = 0; i < kMonthNames.size(); ++i) {
        if (name == kMonthNames[i]) {
            month = static_cast<int>(i) + 1;
            return;
        }
    }
}

bool leapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int month, int year) {
    if (month < 1 || month > 12) return 0;
    return kMonthDays[static_cast<std::size_t>(month)] + (month == 2 && leapYear(year) ? 1 : 0);
}

int firstWeekday(int month, int year) {
    if (month < 1 || month > 12) return 0;
    // 1 May 1994 was a Sunday; counting days from there in either
    // direction reaches every month, earlier ones included.
    const long offset = civilDays(year, month, 1) - civilDays(1994, 5, 1);
    // The remainder keeps the sign of a negative offset: April 1994 begins 30 days earlier, -30 %
    // 7 is -2, and adding 7 gives 5, Friday.
    return static_cast<int>(((offset % 7) + 7) % 7);
}
