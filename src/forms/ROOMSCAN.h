#pragma once
#include "ui/Form.h"

struct App;

// The time grids of every room booked on one date, a page at a time.
class Roomscan : public ui::Form {
public:
    Roomscan();

    ui::TextBox txtRepScan{"txtRepScan", 1, 2, 15, 74, ui::kFieldColors, true};
    ui::Button cmdCalScan{"cmdCalScan", 17, 12, 1, 12, "Calendar"};
    ui::Button cmdPrintScan{"cmdPrintScan", 17, 52, 1, 12, "Print"};
    ui::Button cmdNext{"cmdNext", 17, 32, 1, 12, "More"};
};

// Connects the screen's events to their handlers.
void bindRoomscan(App& app);
