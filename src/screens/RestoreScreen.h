#pragma once
#include "ui/Form.h"

struct ScreenContext;

// RESTORE: Restoring the five data files from drive a or b.
class RestoreScreen : public ui::Form {
public:
    RestoreScreen();

    ui::Label Label1{"Label1", 2, 17, 1, 38, " Restoring All Data Files from floppy",
                     ui::Colors{4, 15}};
    ui::Label Label4{"Label4", 5, 5, 1, 65,
                     "Files on the hard drive will be over-written by the back-up files"};
    ui::Label Label2{"Label2", 7, 8, 1, 47, " Select a drive for the Restore (Backup) disk:"};
    ui::Label Label3{"Label3", 7, 56, 1, 8, " a or b", ui::Colors{4, 15}};
    ui::TextBox txtDrive{"txtDrive", 10, 35, 1, 4, ui::Colors{15, 0}};
    ui::Label Label5{"Label5", 13, 13, 1, 47, "Insert disk in drive.  Click Restore when ready"};
    ui::Button cmdRestore{"cmdRestore", 15, 30, 3, 13, "Restore", ui::Colors{3, 0}};
    ui::TextBox txtMsg{"txtMsg", 19, 21, 1, 31, ui::Colors{4, 15}};
};

// The main menu's item: the screen in front.
void showRestoreScreen(ScreenContext& ctx);
void cmdRestore_Click(ScreenContext& ctx);

// Connects the screen's events to their handlers; the shell binds EXIT.
void bindRestoreScreen(ScreenContext& ctx);
