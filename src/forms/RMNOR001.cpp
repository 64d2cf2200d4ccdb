/*
 * Builds the screen for editing a room's properties and connects its buttons and the EXIT menu to
 * their handlers.
 */
#include "forms/RMNOR001.h"

#include "App.h"
#include "rooms/Rooms.h"
#include "shell/Shell.h"

Rmnor001::Rmnor001() : ui::Form("RMNOR001", "Edit Room Properties") {
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &avListBox, &txtRoomNo, &Label1, &selListBox, &Label2, &cmdAddprop, &cmdRmvProp,
             &cmdSave, &Label3, &cmdNext, &cmdDelRm, &txtSize, &Label4, &Label5, &txtMsgRm,
             &cmdPrtRooms}) {
        add(*c);
    }
    txtMsgRm.readOnly = true;
    // The focus starts on a button, not on the room number, so Enter pressed at once runs
    // cmdNext_Click.
    setFocus(cmdNext);
    menu = {ui::MenuTitle{"EXIT", "mnuExit", {}, {}}};
}

void bindRmnor001(App& app) {
    Rmnor001& f = app.rmnor001;
    // The namespace tells this handler from the room survey's cmdNext_Click, which takes the same
    // argument.
    f.cmdNext.onClick = [&app] { rmnor001::cmdNext_Click(app); };
    f.cmdAddprop.onClick = [&app] { cmdAddprop_Click(app); };
    f.cmdRmvProp.onClick = [&app] { cmdRmvProp_Click(app); };
    f.cmdSave.onClick = [&app] { saveScrn(app); };
    f.cmdDelRm.onClick = [&app] { delRoom(app); };
    f.cmdPrtRooms.onClick = [&app] { listRooms(app); };
    f.menu[0].action = [&app] { swtchDoc(app); };
}
