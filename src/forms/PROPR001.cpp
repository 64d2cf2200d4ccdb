/*
 * Builds the screen for editing the list of property names and connects Add, Remove, Save and EXIT
 * to their handlers.
 */
#include "forms/PROPR001.h"

#include "App.h"
#include "rooms/Rooms.h"
#include "shell/Shell.h"

Propr001::Propr001() : ui::Form("PROPR001", "Edit Properties") {
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Text1, &Label1, &Label2, &List1, &lblProp, &cmdAdd, &cmdRemove, &Label3, &cmdSave,
             &Label4}) {
        add(*c);
    }
    // Enter in the entry box adds the typed name.
    defaultButton = &cmdAdd;
    // A name can be typed and entered without a Tab first.
    setFocus(Text1);
    // The action is filled in by position in bindPropr001, so EXIT must stay first.
    menu = {ui::MenuTitle{"EXIT", "mnuExit", {}, {}}};
}

void bindPropr001(App& app) {
    Propr001& f = app.propr001;
    f.cmdAdd.onClick = [&app] { cmdAdd_Click(app); };
    f.cmdRemove.onClick = [&app] { cmdRemove_Click(app); };
    f.cmdSave.onClick = [&app] { saveProp(app); };
    f.menu[0].action = [&app] { swtchDoc(app); };
}
