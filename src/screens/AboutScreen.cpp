/*
 * Puts the five text lines into the frame and gives the screen its EXIT menu.
 */
#include "screens/AboutScreen.h"

AboutScreen::AboutScreen() : ui::Form("About2", "ABOUT") {
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&developedByLine, &teamLine, &questionsLine, &callLine, &thanksLine}) {
        frame.add(*c);
    }
    add(frame);
    menu = {ui::MenuTitle{"EXIT", "mnuExit", {}, {}}};
}
