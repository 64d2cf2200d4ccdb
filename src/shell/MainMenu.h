#pragma once
// The items of the main window's menu bar.
struct App;

void mnuEtProps_Click(App& app);
void mnuStRoom_Click(App& app);
void mnuMakeBkng_Click(App& app);
void mnuPrtAll_Click(App& app);
void mnuBackup_Click(App& app);
// Confirmed, then the data files restored from their safety copy.
void confirmRestoreFromSafetyCopy(App& app);
void mnuRestHard_Click(App& app);
void mnuRestFloppy_Click(App& app);
void mnuAbout_Click(App& app);
void mnuStats_Click(App& app);
