#pragma once
#include "ui/Form.h"

struct App;

// The room catalogue: every room with its size and properties.
class Prtrooms : public ui::Form {
public:
    Prtrooms();

    ui::Button cmdPrt{"cmdPrt", 18, 31, 1, 12, "Print"};
    ui::TextBox txtData{"txtData", 2, 2, 15, 72, ui::kFieldColors, true};
    ui::Label Label1{"Label1", 1, 8, 1, 4, "ROOM"};
    ui::Label Label2{"Label2", 1, 19, 1, 4, "SIZE"};
    ui::Label Label4{"Label4", 1, 40, 1, 10, "PROPERTIES"};
    // Shown while the list goes to the printer.
    ui::Label lblPrinting{"lblPrinting", 20, 2, 1, 72, "Printing.  Please wait..."};
};

// Connects the screen's events to their handlers.
void bindPrtrooms(App& app);
