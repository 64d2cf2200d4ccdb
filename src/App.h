#pragma once
// The run context: the platform services, the desktop with every screen,
// the record buffers and the run state of each subsystem. main() makes one;
// every test makes its own over a temporary directory.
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
#include "shell/ShellState.h"
#include "ui/Desktop.h"
#include "views/ViewsState.h"

struct App : ViewsContext {
    App(platform::Services& services, ui::Desktop& desktop, platform::Dialogs& dialogs);

    ui::Desktop& desktop;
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
