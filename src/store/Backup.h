#pragma once
struct App;

// Copy the five data files to, and back from, the root of drive a or b
// named in the screen's txtDrive; progress goes to the screen's txtMsg.
void bkupToFloppy(App& app);
void restFromFloppy(App& app);
// Shows the statistics screen filled afresh from the data files.
void showStats(App& app);
// The main menu's "Backup" and "restFloppy".
void showBackupScreen(App& app);
void showRestoreScreen(App& app);
