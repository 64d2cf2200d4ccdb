#pragma once
#include "ui/Form.h"

struct ScreenContext;

// Every booking of one person with its events.
class UserEventsScreen : public ui::Form {
public:
    UserEventsScreen();

    ui::TextBox txtDispEvents{"txtDispEvents", 0, 3, 18, 71, ui::kFieldColors, true};
    ui::Button cmdPrintVw{"cmdPrintVw", 19, 32, 1, 12, "PRINT"};
};

// USER EVENTS (VIEWEVNT): the bookings of the name and initials typed on
// the booking screen.
void showUserEvents(ScreenContext& ctx);
void printScreen(ScreenContext& ctx);
namespace viewevnt {
void mnuExit_Click(ScreenContext& ctx);
}  // namespace viewevnt

// Connects the screen's events to their handlers.
void bindUserEventsScreen(ScreenContext& ctx);
