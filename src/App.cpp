/*
 * Builds the run context and connects each screen to it.
 */
#include "App.h"

#include "forms/MDIR001.h"

App::App(platform::Services& services, ui::Desktop& desktop, platform::Dialogs& dialogs)
    : ViewsContext(services, dialogs, desktop), desktop(desktop) {
    // Member screens are constructed before this body runs, so the bind functions can already
    // reach them through the App.
    bindMdir001(*this);
    bindForm1c(*this);
    bindAbout2(*this);
    bindPropr001(*this);
    bindRmnor001(*this);
    bindPrtrooms(*this);
    bindMkbkng(*this);
    bindCalend2(*this);
    bindViewroom(*this);
    bindViewevnt(*this);
    bindRoomscan(*this);
    bindBackup(*this);
    bindRestfrm(*this);
    bindStats(*this);
}
