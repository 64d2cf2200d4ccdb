#pragma once
// The whole program's run context: the screens' context with the opening
// screen and the shell's own state. main() makes one; every test makes its
// own over a temporary directory.
#include "screens/ScreenContext.h"
#include "shell/OpeningScreen.h"
#include "shell/ShellState.h"

struct App : ScreenContext {
    App(platform::Services& services, ui::Desktop& desktop, platform::Dialogs& dialogs);

    OpeningScreen openingScreen;
    ShellState shell;
};
