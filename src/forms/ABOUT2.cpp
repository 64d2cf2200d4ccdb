#include "forms/ABOUT2.h"

#include "App.h"
#include "shell/Shell.h"

About2::About2() : ui::Form("About2", "ABOUT") {
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&Label1, &Label2, &Label3, &Label4, &Label5}) {
        Frame1.add(*c);
    }
    add(Frame1);
    menu = {ui::MenuTitle{"EXIT", "mnuExit", {}, {}}};
}

void bindAbout2(App& app) {
    // Leaving the about screen needs no check: it holds nothing to save.
    app.about2.menu[0].action = [&app] { showOpening(app); };
}
