#pragma once
// The days of the board and how the office reads a date and a time.
#include <ctime>
#include <string>
#include <vector>

namespace exporter {

// `count` days from `first` on, each "YYYYMMDD".
std::vector<std::string> daysFrom(const std::string& first, int count);

// "Saturday 2 January 2027" for "20270102".
std::string spelledDay(const std::string& date);

// "Saturday 2 January 2027, 09:05", in local time.
std::string spelledMoment(std::time_t moment);

}  // namespace exporter
