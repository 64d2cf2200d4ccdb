#pragma once
#include "ui/Form.h"

struct App;

// The property list: names that rooms may be given as properties.
class Propr001 : public ui::Form {
public:
    Propr001();

    ui::TextBox Text1{"Text1", 1, 21, 3, 32};
    ui::Label Label1{"Label1", 2, 4, 2, 12, "Property to      Add"};
    ui::Label Label2{"Label2", 6, 4, 2, 13, "   # Of Properties"};
    ui::ListBox List1{"List1", 4, 21, 15, 32, true};
    ui::Label lblProp{"lblProp", 9, 6, 3, 5, ""};
    ui::Button cmdAdd{"cmdAdd", 8, 59, 1, 12, "Add"};
    ui::Button cmdRemove{"cmdRemove", 10, 59, 1, 12, "Remove"};
    ui::Label Label3{"Label3", 2, 4, 1, 12, "Property to"};
    ui::Button cmdSave{"cmdSave", 12, 59, 1, 12, "Save"};
    ui::Label Label4{"Label4", 16, 5, 1, 12, "Label4"};
};

// Connects the screen's events to their handlers.
void bindPropr001(App& app);
