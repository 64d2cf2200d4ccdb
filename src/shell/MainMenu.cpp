/*
 * Carries out the menu bar's items, each handler handing over to one screen or action. The items
 * that edit properties or rooms go through leaveForHome first and give up when it answers Stay.
 * Restoring from the safety copy asks for confirmation before the restore begins.
 */
#include "shell/MainMenu.h"

#include "screens/BookingScreen.h"
#include "screens/CalendarScreen.h"
#include "screens/DriveCopyScreen.h"
#include "screens/PropertyListScreen.h"
#include "screens/RoomSetupScreen.h"
#include "screens/StatsScreen.h"
#include "shell/App.h"
#include "shell/Shell.h"
#include "store/SafetyCopy.h"

void mnuEtProps_Click(App& app) {
    if (leaveForHome(app) == SwitchResult::Stay) return;
    editProperties(app);
}

void mnuStRoom_Click(App& app) {
    if (leaveForHome(app) == SwitchResult::Stay) return;
    editRoom(app);
}

void mnuMakeBkng_Click(App& app) {
    // Cleared first, so this item never asks about a found room.
    app.booking.bookingInProgress = false;
    // leaveForHome answers Stay only for a booking in progress, so with the flag down its result
    // is not needed.
    leaveForHome(app);
    openBookingScreen(app);
}

void mnuPrtAll_Click(App& app) {
    app.calendar.surveyCalendar = true;
    showCalendar(app);
}

void mnuBackup_Click(App& app) { showBackupScreen(app); }

void confirmRestoreFromSafetyCopy(App& app) {
    // Cancel yields false and leaves the data files as they are.
    if (!app.dialogs.message("You are restoring all data files from temporary backup on the hard drive."
                             "                            Click OK to continue.",
                             "CONFIRM BACK-UP", true)) {
        return;
    }
    restoreFromSafetyCopy(app);
}

void mnuRestHard_Click(App& app) { confirmRestoreFromSafetyCopy(app); }

void mnuRestFloppy_Click(App& app) { showRestoreScreen(app); }

void mnuAbout_Click(App& app) { app.desktop.show(app.aboutScreen); }

void mnuStats_Click(App& app) { showStats(app); }
