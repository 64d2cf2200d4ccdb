/*
 * Converts a date and a half-hour slot number into a clock time, carrying midnight over day, month
 * and year ends.
 */
#include "export/LocalTime.h"

#include "time/Dates.h"

namespace exporter {

LocalTime slotTime(const std::string& date, int slot) {
    LocalTime t;
    t.year = std::stoi(date.substr(0, 4));
    t.month = std::stoi(date.substr(4, 2));
    t.day = std::stoi(date.substr(6, 2));
    // Slot 17 gives 540 minutes, 09:00. Slot 47 gives 1440, hour 24, which is carried: 20231231
    // becomes 00:00 on 1 January 2024.
    const int minutes = (slot + 1) * 30;
    t.hour = minutes / 60;
    t.minute = minutes % 60;
    if (t.hour == 24) {
        t.hour = 0;
        if (++t.day > daysInMonth(t.month, t.year)) {
            t.day = 1;
            if (++t.month > 12) {
                t.month = 1;
                ++t.year;
            }
        }
    }
    return t;
}

}  // namespace exporter
