#pragma once
#include "ui/Form.h"

struct ScreenContext;

// BACKUP: Backing up the five data files to drive a or b.
class BackupScreen : public ui::Form {
public:
    BackupScreen();

    ui::Label Label4{"Label4", 2, 25, 1, 27, " Backing Up All Data Files", ui::Colors{4, 15}};
    ui::Label Label1{"Label1", 5, 16, 1, 35, "Select a drive for the Backup disk: "};
    ui::Label Label3{"Label3", 5, 53, 1, 8, " a or b", ui::Colors{4, 15}};
    ui::TextBox txtDrive{"txtDrive", 7, 35, 1, 4, ui::Colors{15, 0}};
    ui::Label Label2{"Label2", 9, 14, 1, 49, "Insert disk in drive.  Click Backup when ready"};
    ui::Button cmdBackup{"cmdBackup", 12, 31, 3, 12, "Backup ", ui::Colors{3, 0}};
    ui::TextBox txtMsg{"txtMsg", 17, 23, 1, 29, ui::Colors{4, 15}};
};

// The main menu's item: the screen in front.
void showBackupScreen(ScreenContext& ctx);
void cmdBackup_Click(ScreenContext& ctx);

// Connects the screen's events to their handlers; the shell binds EXIT.
void bindBackupScreen(ScreenContext& ctx);
