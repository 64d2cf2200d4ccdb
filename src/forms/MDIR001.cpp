/*
 * Fills the desktop's caption and menu bar and sets where an abandoned action ends. Each menu item
 * carries a lambda that passes the App to a handler elsewhere. The lambdas hold the App by
 * reference, so it must stay alive for as long as the menus can be used.
 */
#include "forms/MDIR001.h"

#include "App.h"
#include "shell/MainMenu.h"
#include "shell/Shell.h"

void bindMdir001(App& app) {
    app.desktop.caption = "TALVERO";
    // The whole bar is assigned at once, so binding again replaces the menus instead of adding to
    // them. Both titles open a list of items and are given no action of their own, unlike the EXIT
    // title of the other screens, which has no items and only an action.
    app.desktop.menu = {
        ui::MenuTitle{"OPTIONS", "mnuOptions",
                      {
                          {"editProperties", "mnuEtProps", [&app] { mnuEtProps_Click(app); }},
                          ui::MenuItem::line(),
                          {"setUpRooms", "mnuStRoom", [&app] { mnuStRoom_Click(app); }},
                          ui::MenuItem::line(),
                          {"makeBooking", "mnuMakeBkng", [&app] { mnuMakeBkng_Click(app); }},
                          ui::MenuItem::line(),
                          {"prtRoomSurvey", "mnuPrtAll", [&app] { mnuPrtAll_Click(app); }},
                          ui::MenuItem::line(),
                          {"Backup", "mnuBackup", [&app] { mnuBackup_Click(app); }},
                          ui::MenuItem::line(),
                          {"restHard", "mnuRestHard", [&app] { mnuRestHard_Click(app); }},
                          ui::MenuItem::line(),
                          {"restFloppy", "mnuRestFloppy", [&app] { mnuRestFloppy_Click(app); }},
                          ui::MenuItem::line(),
                          {"Exit", "mnuExit", [&app] { mnuExit_Click(app); }},
                      },
                      {}},
        ui::MenuTitle{"MISC", "mnuMisc",
                      {
                          {"About", "mnuAbout", [&app] { mnuAbout_Click(app); }},
                          ui::MenuItem::line(),
                          {"Stats", "mnuStats", [&app] { mnuStats_Click(app); }},
                      },
                      {}},
    };
    // An abandoned action ends on the opening screen.
    app.desktop.onAbandon = [&app] { showOpening(app); };
}
