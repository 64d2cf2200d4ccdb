/*
 * Builds the room survey screen, a read-only page of text with Calendar, Print and More buttons,
 * and connects these and EXIT to their handlers.
 */
#include "forms/ROOMSCAN.h"

#include "App.h"
#include "views/Views.h"

Roomscan::Roomscan() : ui::Form("ROOMSCAN", "ROOM SURVEY") {
    add(txtRepScan);
    add(cmdCalScan);
    add(cmdPrintScan);
    add(cmdNext);
    txtRepScan.readOnly = true;
    txtRepScan.wrap = false;  // grid lines are wider than the box
    menu = {ui::MenuTitle{"EXIT", "mnuExitScan", {}, {}}};
}

void bindRoomscan(App& app) {
    Roomscan& f = app.roomscan;
    f.cmdCalScan.onClick = [&app] { cmdCalScan_Click(app); };
    f.cmdPrintScan.onClick = [&app] { prtSurvey(app); };
    // Qualified because the room editing screen has a cmdNext_Click too.
    f.cmdNext.onClick = [&app] { roomscan::cmdNext_Click(app); };
    f.menu[0].action = [&app] { mnuExitScan_Click(app); };
}
