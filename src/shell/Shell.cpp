/*
 * Moves the user between the opening screen and the others, and takes the program from start to
 * exit. leaveForHome is the gate: it deals with unsaved edits, then settles a booking in progress,
 * and the exit and ENTER stop when it answers Stay. Past that gate the exit may turn aside to a
 * backup, and it purges past events once before asking the desktop to quit.
 */
#include "shell/Shell.h"

#include <string>
#include <vector>

#include "booking/Purge.h"
#include "platform/LockWarning.h"
#include "screens/BookingScreen.h"
#include "screens/DriveCopyScreen.h"
#include "screens/PropertyListScreen.h"
#include "screens/RoomSetupScreen.h"
#include "screens/Warning.h"
#include "shell/App.h"
#include "store/Recovery.h"

namespace {

const char* const kBackupReminder =
    "                     A reminder to back-up your data files."
    "                                      The Cancel button allows a backup."
    "                                       Do NOT backup if errors are suspected.";

}  // namespace

void showOpening(App& app) { app.desktop.show(app.openingScreen); }

void Mdir001_Load(App& app) {
    showOpening(app);
    // Before the first action, with no lock held.
    if (const auto warning = platform::dataDirLockWarning(app.sys.files.dataDir()))
        app.dialogs.message(*warning, "WARNING", false);
    if (const auto warning = app.sys.files.flushWarning("EVENT.DAT", "The data directory"))
        app.dialogs.message(*warning, "WARNING", false);
    // What an interrupted run left half done is put back before anything else.
    recoverAtStart(app);
}

SwitchResult leaveForHome(App& app) {
    // Both save questions come before the booking check, so edits are dealt with even when the
    // answer turns out to be Stay.
    askSavePropertyList(app);
    askSaveRoomScreen(app);
    if (app.booking.bookingInProgress) {
        // OK means going back to the booking, so true leads to Stay; Cancel gives the booking up.
        if (app.dialogs.message("Booking in progress?  Click OK button to return to screen", "WARNING", true)) {
            app.desktop.show(app.bookingScreen);
            return SwitchResult::Stay;
        }
        app.booking.bookingInProgress = false;
    }
    showOpening(app);
    return SwitchResult::GoOn;
}

void mnuExit_Click(App& app) {
    if (!app.dialogs.message("Click OK to Exit", "CONFIRM EXIT", true)) return;
    if (leaveForHome(app) == SwitchResult::Stay) return;
    // Cancel opens the backup screen and drops the exit before the count rises, so a purge not yet
    // done still waits for a later exit.
    if (app.shared.backupDue && !app.dialogs.message(kBackupReminder, "CONFIRM EXIT", true)) {
        showBackupScreen(app);
        return;
    }
    app.shell.exitCount++;
    // Once per run; a purge that failed part-way is not tried again.
    if (app.shell.exitCount == 1) purgeOnFirstExit(app);
    app.desktop.quitRequested = true;
}

void cmdEnter_Click(App& app) {
    if (leaveForHome(app) == SwitchResult::Stay) return;
    app.booking.bookingInProgress = false;
    openBookingScreen(app);
}

void purgeOnFirstExit(App& app) {
    app.shell.exitCount++;
    showOpening(app);
    const std::vector<std::string> warnings =
        purgePastEvents(app, app.booking, [&app] { app.openingScreen.openText.setText("Purging.  Please wait..."); });
    // Shown once the purge has returned, so these warnings do not interrupt it.
    for (const std::string& warning : warnings) showWarning(app, warning);
}
