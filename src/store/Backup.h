#pragma once
struct App;

void bkupToFloppy(App& app);
void restFromFloppy(App& app);
void showStats(App& app);
void purgeEvnts(App& app);
// The main menu's "Backup" and "restFloppy".
void showBackupScreen(App& app);
void showRestoreScreen(App& app);
