#pragma once
// What the screens work with: the logic's context, the desktop and every
// screen but the opening one (the shell's), so that a handler can read its
// fields and bring another screen to the front.
#include "screens/AboutScreen.h"
#include "screens/BookingScreen.h"
#include "screens/CalendarScreen.h"
#include "screens/DriveCopyScreen.h"
#include "screens/PropertyListScreen.h"
#include "screens/RoomCatalogueScreen.h"
#include "screens/RoomEventsScreen.h"
#include "screens/RoomSetupScreen.h"
#include "screens/RoomSurveyScreen.h"
#include "screens/StatsScreen.h"
#include "screens/UserEventsScreen.h"
#include "ui/Desktop.h"
#include "views/ViewsState.h"

struct ScreenState {
    // The booking screen was opened this run (from the menu or ENTER).
    bool BookingScreenOpened = false;
    // Its lists are loaded: going back to it needs no set-up.
    bool BookingScreenReady = false;
};

struct ScreenContext : ViewsContext {
    // Binds the handlers of every screen; the shell binds the way home.
    ScreenContext(platform::Services& services, ui::Desktop& desktop, platform::Dialogs& dialogs);

    ui::Desktop& desktop;
    ScreenState screens;

    AboutScreen aboutScreen;
    PropertyListScreen propertyListScreen;
    RoomSetupScreen roomSetupScreen;
    RoomCatalogueScreen roomCatalogueScreen;
    BookingScreen bookingScreen;
    CalendarScreen calendarScreen;
    RoomEventsScreen roomEventsScreen;
    UserEventsScreen userEventsScreen;
    RoomSurveyScreen roomSurveyScreen;
    DriveCopyScreen backupScreen{kBackupLayout};
    DriveCopyScreen restoreScreen{kRestoreLayout};
    StatsScreen statsScreen;
};
