/*
 * Declares the about box, whose fixed texts are initialised with the members themselves; the
 * constructor only places the labels in the frame and the frame on the form.
 */
#pragma once
#include "ui/Form.h"

struct ScreenContext;

// The ABOUT2 screen.
class AboutScreen : public ui::Form {
public:
    AboutScreen();

    ui::Frame Frame1{"Frame1", 3, 9, 12, 59};
    ui::Label Label1{"Label1", 0, 11, 1, 35, "This application was developed by"};
    ui::Label Label2{"Label2", 2, 22, 1, 12, "Talvero Team"};
    ui::Label Label3{"Label3", 4, 5, 1, 48, "Suggestions,  Ideas,  Problems  or  Questions?"};
    ui::Label Label4{"Label4", 6, 11, 1, 33, "Call the office systems desk."};
    ui::Label Label5{"Label5", 9, 7, 1, 45, "Thank you for keeping our rooms well booked."};
};
