#pragma once
// The booking screen's name list, read from the booking file.
#include <string>
#include <vector>

struct BookingContext;

// Every booked name (userNameEntry) once, sorted; read under the shared lock.
std::vector<std::string> bookedNames(BookingContext& ctx);
