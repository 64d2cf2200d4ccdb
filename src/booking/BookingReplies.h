#pragma once
// What the booking logic tells the booking screen while it works. The
// screen implements it.
#include <string>

class BookingReplies {
public:
    virtual ~BookingReplies() = default;
    // The screen's message line.
    virtual void showMessage(const std::string& text) = 0;
    // The name list takes a name just booked, unless it holds it already.
    virtual void listUserName(const std::string& entry) = 0;
    // The cursor to the name field, after a warning about the personal details.
    virtual void focusContact() = 0;
};
