#pragma once
// Local clock times of the half-hour boundaries of a day.
#include <string>

namespace exporter {

struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
};

// When slot `slot` of a date "YYYYMMDD" begins; the end of a booking to
// midnight (slot 47) is 00:00 of the next day.
LocalTime slotTime(const std::string& date, int slot);

}  // namespace exporter
