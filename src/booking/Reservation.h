#pragma once
// What the save checks and the record making share.
#include <cstdint>
#include <string>

struct App;

constexpr const char* kCapacityText = "The system is reaching capacity.  Contact Technical Support.";

// Room numbers are kept and compared upper case over 10 blank-padded
// characters, however the number was typed.
std::string roomKey(const std::string& text);

// A record number the scans returned, within what a 16-bit number holds.
std::int16_t recordNumber(int recordNo);

// The save extends the current booking only for the same last name on
// another date or in another room.
bool newBookingDue(App& app);
