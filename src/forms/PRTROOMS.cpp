/*
 * Builds the room catalogue screen and connects Print and EXIT; the catalogue text is not filled
 * in here.
 */
#include "forms/PRTROOMS.h"

#include "App.h"
#include "rooms/Rooms.h"

Prtrooms::Prtrooms() : ui::Form("PRTROOMS", "Room Properties") {
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&cmdPrt, &txtData, &Label1, &Label2, &Label4, &lblPrinting}) {
        add(*c);
    }
    txtData.readOnly = true;
    // Hidden from the start, and not switched on by this form: the notice belongs to a running
    // printout.
    lblPrinting.visible = false;
    setFocus(cmdPrt);
    menu = {ui::MenuTitle{"EXIT", "mnuExit", {}, {}}};
}

void bindPrtrooms(App& app) {
    Prtrooms& f = app.prtrooms;
    f.cmdPrt.onClick = [&app] { prtRoomList(app); };
    f.menu[0].action = [&app] { prtrooms::mnuExit_Click(app); };
}
