/*
 * Installs the lock check for key waits, then connects the main window and the opening screen to
 * their handlers.
 */
#include "shell/App.h"

#include "shell/MainWindow.h"
#include "store/LockChecks.h"

App::App(platform::Services& services, ui::Desktop& desktop, platform::Dialogs& dialogs)
    : ScreenContext(services, desktop, dialogs) {
    desktop.beforeWaitingForKey = [this] { requireNoLockHeld(sys.files, "a key waited for"); };
    bindMainWindow(*this);
    bindOpeningScreen(*this);
}
