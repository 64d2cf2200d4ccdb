#pragma once
// Today's date, month names and the leap-year rule. Dates are "YYYYMMDD".
#include <array>
#include <string>

struct Context;

// Splits the system date "mm-dd-yyyy".
void formatDate(Context& ctx, std::string& year, std::string& month, std::string& day);
// Today as "YYYYMMDD".
std::string todayYmd(Context& ctx);
// Names of months 1-12; the fifth is "MAY". Empty outside 1-12.
std::string monthName(int month);
// A date as the reports spell it: "MAY 05,  1995" from "1995", "05", "05".
std::string spelledDate(const std::string& year, const std::string& month, const std::string& day);
// Sets `month` to 1-12 when `name` equals a month name exactly; else leaves it.
void monthNumber(const std::string& name, int& month);
// Divisible by 4, except centuries not divisible by 400.
bool leapYear(int year);
// Days of months 1-12 outside a leap year; index 0 is unused.
inline constexpr std::array<int, 13> kMonthDays{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Days of a month, February of a leap year included; 0 outside 1-12.
int daysInMonth(int month, int year);
// Weekday of the 1st of a month: 0 = Sunday ... 6 = Saturday.
int firstWeekday(int month, int year);
