#include "shell/App.h"

#include "shell/MainWindow.h"

App::App(platform::Services& services, ui::Desktop& desktop, platform::Dialogs& dialogs)
    : ScreenContext(services, desktop, dialogs) {
    bindMainWindow(*this);
    bindOpeningScreen(*this);
}
