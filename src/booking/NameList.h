#pragma once
// The booking screen's name list, read from the booking file.
#include <string>
#include <vector>

struct BookingState;
struct Context;

// Every booked name (userNameEntry) once, sorted; read under the shared lock.
std::vector<std::string> bookedNames(Context& ctx);
