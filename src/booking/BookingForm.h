#pragma once
// The booking screen as the booking logic sees it: the fields it reads and
// the replies it gives. The screen implements it; the logic never sees a
// control.
#include <string>
#include <vector>

// The fields as they stand, exactly as typed.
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

class BookingForm {
public:
    virtual ~BookingForm() = default;
    virtual BookingEntry entry() const = 0;
    // The screen's message line.
    virtual void showMessage(const std::string& text) = 0;
    // The name list takes a name just booked, unless it holds it already.
    virtual void listUserName(const std::string& entry) = 0;
    // The cursor to the name field, after a warning about the personal details.
    virtual void focusContact() = 0;
};
