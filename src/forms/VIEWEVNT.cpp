/*
 * Builds the screen that shows a person's events as read-only text and connects Print and EXIT to
 * their handlers.
 */
#include "forms/VIEWEVNT.h"

#include "App.h"
#include "views/Views.h"

Viewevnt::Viewevnt() : ui::Form("Viewevnt", "  USER EVENTS") {
    add(txtDispEvents);
    add(cmdPrintVw);
    add(lblPrinting);
    lblPrinting.visible = false;
    txtDispEvents.readOnly = true;
    // A report line longer than the box stays one line instead of being broken.
    txtDispEvents.wrap = false;
    menu = {ui::MenuTitle{"EXIT", "mnuExit", {}, {}}};
}

void bindViewevnt(App& app) {
    Viewevnt& f = app.viewevnt;
    f.cmdPrintVw.onClick = [&app] { printScreen(app); };
    f.menu[0].action = [&app] { viewevnt::mnuExit_Click(app); };
}
