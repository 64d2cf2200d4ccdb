/*
 * Converts between YYYYMMDD texts, calendar days and the wording shown on the pages. Dates pass
 * through sys_days, a plain count of days, so that stepping over a month's end and finding the
 * weekday are left to the calendar library. Nothing is kept between calls.
 */
#include "export/BoardDates.h"

#include <chrono>
#include <cstdio>

namespace exporter {

namespace {

namespace chr = std::chrono;

constexpr const char* kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

// Cuts by position: "20270102" gives 2027, 1 and 2. The text must be eight digits, since stoi
// throws on a piece that does not start with a number.
chr::sys_days dayOf(const std::string& date) {
    return chr::year_month_day{chr::year{std::stoi(date.substr(0, 4))},
                               chr::month{static_cast<unsigned>(std::stoi(date.substr(4, 2)))},
                               chr::day{static_cast<unsigned>(std::stoi(date.substr(6, 2)))}};
}

std::string spelled(chr::sys_days day) {
    const chr::year_month_day ymd{day};
    // c_encoding counts from Sunday as 0, the order of kWeekdays; months count from 1, hence the
    // minus 1.
    return std::string(kWeekdays[chr::weekday{day}.c_encoding()]) + " " +
           std::to_string(static_cast<unsigned>(ymd.day())) + " " + kMonths[static_cast<unsigned>(ymd.month()) - 1] +
           " " + std::to_string(static_cast<int>(ymd.year()));
}

}  // namespace

std::vector<std::string> daysFrom(const std::string& first, int count) {
    std::vector<std::string> days;
    const chr::sys_days start = dayOf(first);
    // Adding to the day count carries into the next month: three days from "20270130" are
    // 20270130, 20270131 and 20270201. A count of zero or less gives an empty list.
    for (int i = 0; i < count; ++i) {
        const chr::year_month_day ymd{start + chr::days{i}};
        char text[16];
        std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(ymd.year()),
                      static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
        days.emplace_back(text);
    }
    return days;
}

std::string spelledDay(const std::string& date) { return spelled(dayOf(date)); }

std::string spelledMoment(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    // tm counts years from 1900 and months from 0, so 127 and 0 become January 2027.
    const chr::sys_days day =
        chr::year_month_day{chr::year{local.tm_year + 1900}, chr::month{static_cast<unsigned>(local.tm_mon + 1)},
                            chr::day{static_cast<unsigned>(local.tm_mday)}};
    char time[16];
    std::snprintf(time, sizeof time, ", %02d:%02d", local.tm_hour, local.tm_min);
    return spelled(day) + time;
}

}  // namespace exporter
