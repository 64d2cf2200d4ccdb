#pragma once
// Today's date, month names and the leap-year rule.
#include <string>

struct App;

// Splits the system date; also writes today into DateMade of the booking buffer.
void formatDate(App& app, std::string& year, std::string& month, std::string& day);
// Today as "YYYYMMDD".
std::string todayYmd(App& app);
std::string monthName(int month);
// Sets `month` to 1-12 when `name` equals a month name exactly; else leaves it.
void monthNumber(const std::string& name, int& month);
bool leapYear(int year);
void loadMonthDays(App& app);
int daysInMonth(int month, int year);
// Weekday of the 1st of a month: 0 = Sunday ... 6 = Saturday.
int firstWeekday(int month, int year);
