#include "forms/VIEWROOM.h"

#include "App.h"
#include "views/Views.h"

Viewroom::Viewroom() : ui::Form("Viewroom", "ROOM EVENTS") {
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Label1, &txtRmNoViewRm, &Label2, &txtDateViewRm, &Label3, &comListPropViewRm,
             &Label4, &Label5, &txtEventsViewRm, &cmdCalVwRm, &cmdPrtVwRmVw}) {
        add(*c);
    }
    // Filled from the files; what is typed over them is never read.
    txtRmNoViewRm.readOnly = true;
    txtDateViewRm.readOnly = true;
    txtEventsViewRm.readOnly = true;
    txtEventsViewRm.wrap = false;  // grid lines are wider than the box
    menu = {ui::MenuTitle{"EXIT", "mnuExit", {}, {}}};
}

void bindViewroom(App& app) {
    Viewroom& f = app.viewroom;
    f.cmdCalVwRm.onClick = [&app] { cmdCalVwRm_Click(app); };
    f.cmdPrtVwRmVw.onClick = [&app] { prtRoom(app); };
    f.menu[0].action = [&app] { viewroom::mnuExit_Click(app); };
}
