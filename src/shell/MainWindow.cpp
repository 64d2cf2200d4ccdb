/*
 * Wires up the main window. Each menu item gets a lambda that calls its handler with the App, and
 * an abandoned action returns to the opening screen. The first menu entry of the listed screens
 * becomes the way home, and the calendar's hand-over is bound last. The handlers themselves run
 * later, when an item is chosen.
 */
#include "shell/MainWindow.h"

#include "shell/App.h"
#include "shell/CalendarHandOver.h"
#include "shell/MainMenu.h"
#include "shell/Shell.h"

void bindMainWindow(App& app) {
    app.desktop.caption = "TALVERO";
    // The lambdas hold app by reference, so the App must outlive the desktop's use of this menu.
    app.desktop.menu = {
        ui::MenuTitle{"OPTIONS",
                      "mnuOptions",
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
        ui::MenuTitle{"MISC",
                      "mnuMisc",
                      {
                          {"About", "mnuAbout", [&app] { mnuAbout_Click(app); }},
                          ui::MenuItem::line(),
                          {"Stats", "mnuStats", [&app] { mnuStats_Click(app); }},
                      },
                      {}},
    };
    // An abandoned action ends on the opening screen.
    app.desktop.onAbandon = [&app] { showOpening(app); };

    // The way home from the screens that lead nowhere else.
    // Leaving the about screen needs no check: it holds nothing to save.
    app.aboutScreen.menu[0].action = [&app] { showOpening(app); };
    // Pointers let one loop serve forms of different types. Each form must already have its first
    // menu entry, since menu[0] is indexed without a check.
    for (ui::Form* screen : std::initializer_list<ui::Form*>{
             &app.bookingScreen, &app.propertyListScreen, &app.roomSetupScreen, &app.backupScreen, &app.restoreScreen,
             &app.statsScreen, &app.calendarScreen}) {
        // The result is dropped because leaveForHome has already put up the right screen: the
        // booking screen on Stay, the opening screen on GoOn.
        screen->menu[0].action = [&app] { leaveForHome(app); };
    }
    bindCalendarHandOver(app);
}
