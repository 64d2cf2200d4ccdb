#pragma once
#include "ui/Form.h"

struct App;

// Every booking of one person with its events.
class Viewevnt : public ui::Form {
public:
    Viewevnt();

    ui::TextBox txtDispEvents{"txtDispEvents", 0, 3, 18, 71, ui::kFieldColors, true};
    ui::Button cmdPrintVw{"cmdPrintVw", 19, 32, 1, 12, "PRINT"};
    // Shown while the report goes to the printer.
    ui::Label lblPrinting{"lblPrinting", 21, 3, 1, 71, "Printing.  Please wait..."};
};

// Connects the screen's events to their handlers.
void bindViewevnt(App& app);
