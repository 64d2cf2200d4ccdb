#pragma once
// What the save checks and the record making share.
#include <string>

struct BookingState;
struct BookingEntry;

constexpr const char* kCapacityText = "The system is reaching capacity.  Contact Technical Support.";
// After the message of a failed safety copy: the reservation stands.
constexpr const char* kCopyNotMade = "  THE RESERVATION IS MADE.  Its safety copy on the hard drive is not.";

// Room numbers are kept and compared upper case over 10 blank-padded
// characters, however the number was typed.
std::string roomKey(const std::string& text);

// The save extends the current booking only for the same last name on
// another date or in another room.
bool newBookingDue(const BookingState& b, const BookingEntry& e);
