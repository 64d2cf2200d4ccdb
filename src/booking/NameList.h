#pragma once
// The booking screen's lists read from the files: the booked names and the
// properties to ask for.
#include <string>
#include <vector>

struct Context;

// Every booked name (userNameEntry) once, sorted; read under the shared lock.
std::vector<std::string> bookedNames(Context& ctx);

// What the booking screen opens with, read together under the shared lock
// (never half of another clerk's action).
struct BookingLists {
    std::vector<std::string> names;       // as bookedNames gives them
    std::vector<std::string> properties;  // the property list, in file order
};
BookingLists bookingLists(Context& ctx);
