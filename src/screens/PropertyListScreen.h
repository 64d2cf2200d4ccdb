#pragma once
#include "ui/Form.h"

struct ScreenContext;

// PROPR001: The property list: names that rooms may be given as properties.
class PropertyListScreen : public ui::Form {
public:
    PropertyListScreen();

    ui::TextBox newProperty{"Text1", 1, 21, 3, 32};
    ui::Label propertyToAddLabel{"Label1", 2, 4, 2, 12, "Property to      Add"};
    ui::Label propertyCountLabel{"Label2", 6, 4, 2, 13, "   # Of Properties"};
    ui::ListBox properties{"List1", 4, 21, 15, 32, true};
    ui::Label lblProp{"lblProp", 9, 6, 3, 5, ""};
    ui::Button cmdAdd{"cmdAdd", 8, 59, 1, 12, "Add"};
    ui::Button cmdRemove{"cmdRemove", 10, 59, 1, 12, "Remove"};
    ui::Label propertyToLabel{"Label3", 2, 4, 1, 12, "Property to"};
    ui::Button cmdSave{"cmdSave", 12, 59, 1, 12, "Save"};
    ui::Label lblSaved{"Label4", 16, 5, 1, 12, "Label4"};
};

// The main menu's "editProperties": the list read afresh from the file.
void editProperties(ScreenContext& ctx);
void savePropertyList(ScreenContext& ctx);
// The check leaveForHome makes before a change of screen: asks to save a list
// with unsaved edits.
void askSavePropertyList(ScreenContext& ctx);
void cmdAdd_Click(ScreenContext& ctx);
void cmdRemove_Click(ScreenContext& ctx);

// Connects the screen's events to their handlers; the shell binds EXIT.
void bindPropertyListScreen(ScreenContext& ctx);
