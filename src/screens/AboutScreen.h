/*
 * Declares a form that holds its frame and the five lines of text as members, so the constructor
 * has only to link them together and add the menu.
 */
#pragma once
#include "ui/Form.h"

struct ScreenContext;

// The ABOUT2 screen.
class AboutScreen : public ui::Form {
public:
    AboutScreen();

    ui::Frame frame{"Frame1", 3, 9, 12, 59};
    ui::Label developedByLine{"Label1", 0, 11, 1, 35, "This application was developed by"};
    ui::Label teamLine{"Label2", 2, 22, 1, 12, "Talvero Team"};
    ui::Label questionsLine{"Label3", 4, 5, 1, 48, "Suggestions,  Ideas,  Problems  or  Questions?"};
    ui::Label callLine{"Label4", 6, 11, 1, 33, "Call the office systems desk."};
    ui::Label thanksLine{"Label5", 9, 7, 1, 45, "Thank you for keeping our rooms well booked."};
};
