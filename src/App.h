#pragma once
// The run context: the platform services, the desktop with every screen,
// the record buffers and the run state of each subsystem. main() makes one;
// every test makes its own over a temporary directory.
#include "booking/BookingState.h"
#include "forms/ABOUT2.h"
#include "forms/BACKUP.h"
#include "forms/CALEND2.h"
#include "forms/MKBKNG.h"
#include "forms/OPENCOMM.h"
#include "forms/PROPR001.h"
#include "forms/PRTROOMS.h"
#include "forms/RESTORE.h"
#include "forms/RMNOR001.h"
#include "forms/ROOMSCAN.h"
#include "forms/STATS.h"
#include "forms/VIEWEVNT.h"
#include "forms/VIEWROOM.h"
#include "platform/Services.h"
#include "rooms/RoomsState.h"
#include "shell/SharedState.h"
#include "shell/ShellState.h"
#include "store/StoreState.h"
#include "time/TimeState.h"
#include "ui/Desktop.h"
#include "platform/Dialogs.h"
#include "views/ViewsState.h"

struct App {
    App(platform::Services& services, ui::Desktop& desktop, platform::Dialogs& dialogs);
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    platform::Services& sys;
    ui::Desktop& desktop;
    platform::Dialogs& dialogs;

    // Run state, one struct per subsystem.
    SharedState shared;
    StoreState store;
    TimeState time;
    RoomsState rooms;
    BookingState booking;
    ViewsState views;
    ShellState shell;

    // The screens (child forms of the main window).
    Form1c form1c;
    About2 about2;
    Propr001 propr001;
    Rmnor001 rmnor001;
    Prtrooms prtrooms;
    Mkbkng mkbkng;
    Calend2 calend2;
    Viewroom viewroom;
    Viewevnt viewevnt;
    Roomscan roomscan;
    Backup backup;
    Restfrm restfrm;
    Stats stats;
};
