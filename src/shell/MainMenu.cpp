#include "shell/MainMenu.h"

#include "App.h"
#include "booking/Booking.h"
#include "rooms/Rooms.h"
#include "shell/Shell.h"
#include "store/Backup.h"
#include "store/Channels.h"
#include "store/SafetyCopy.h"
#include "time/Calendar.h"

void mnuEtProps_Click(App& app) {
    if (swtchDoc(app) == SwitchResult::Stay) return;
    propEdt(app);
    closeAll(app);
}

void mnuStRoom_Click(App& app) {
    if (swtchDoc(app) == SwitchResult::Stay) return;
    roomEdt(app);
}

void mnuMakeBkng_Click(App& app) {
    // Cleared first, so this item never asks about a found room.
    app.shared.BookingInProgress = false;
    swtchDoc(app);
    app.shell.BookingScreenOpened = true;
    app.shell.BookingScreenReady = true;
    setBkScr(app);
}

void mnuPrtAll_Click(App& app) {
    app.shared.SurveyCalendar = true;
    showCalendar(app);
}

void mnuBackup_Click(App& app) { showBackupScreen(app); }

void mnuRestHard_Click(App& app) { restHard(app); }

void mnuRestFloppy_Click(App& app) { showRestoreScreen(app); }

void mnuAbout_Click(App& app) { app.desktop.show(app.about2); }

void mnuStats_Click(App& app) { showStats(app); }
