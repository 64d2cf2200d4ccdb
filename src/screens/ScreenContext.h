#pragma once
// What the screens work with: the logic's context, the desktop and every
// screen but the opening one (the shell's), so that a handler can read its
// fields and bring another screen to the front.
#include <cstdint>
#include <string>

#include "booking/BookingState.h"
#include "rooms/RoomsState.h"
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
#include "store/Context.h"
#include "ui/Desktop.h"
#include "views/ViewsState.h"

struct ScreenState {
    // The booking screen was opened this run (from the menu or ENTER).
    bool bookingScreenOpened = false;
    // Its lists are loaded: going back to it needs no set-up.
    bool bookingScreenReady = false;
    // The report a view shows, lines ended by CR LF: what its PRINT prints.
    std::string reportText;
};

// Which screen the calendar hands its date to, how often it was shown, and
// the cells it marks.
struct CalendarState {
    bool roomEventsCalendar = false;
    bool surveyCalendar = false;
    std::int16_t calendarShown = 0;

    std::int16_t todayCell = 0;
    std::int16_t pickedCell = 0;
    // TODAY was the calendar's last action: its CANCEL then puts today's
    // date on the booking screen.
    bool todayWasLast = false;
};

// The run's store context, with the state each layer above the store owns
// beside it: a layer's logic is handed its own state, never the others'.
struct ScreenContext : Context {
    // Binds the handlers of every screen; the shell binds the way home.
    ScreenContext(platform::Services& services, ui::Desktop& desktop, platform::Dialogs& dialogs);

    RoomsState rooms;
    BookingState booking;

    ui::Desktop& desktop;
    ScreenState screens;
    ViewsState views;
    CalendarState calendar;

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
