#pragma once
// What the booking screen's fields hold, exactly as typed: the request
// that FIND, SAVE and DELETE EVENT work from. The screen fills it when its
// button is pressed; the logic never sees a control.
#include <string>
#include <vector>

struct BookingEntry {
    std::string date;  // YYYYMMDD
    std::string contact;
    std::string inits;
    std::string phone;
    std::string notes;
    std::string seats;
    std::string roomNo;
    std::string startTime;  // the start time list's text, "hh:mm a"
    std::vector<std::string> requiredProps;
};
