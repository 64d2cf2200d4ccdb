/*
 * Puts the about box together: five labels inside a frame, with EXIT as its menu.
 */
#include "screens/AboutScreen.h"

AboutScreen::AboutScreen() : ui::Form("About2", "ABOUT") {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label1, &Label2, &Label3, &Label4, &Label5}) {
        Frame1.add(*c);
    }
    add(Frame1);
    menu = {ui::MenuTitle{"EXIT", "mnuExit", {}, {}}};
}
