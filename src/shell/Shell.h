#pragma once
// The application shell: the home screen, leaveForHome and the exit.
struct App;

enum class SwitchResult { GoOn, Stay };

SwitchResult leaveForHome(App& app);
// Brings the opening screen to the front (also after an abandoned action).
void showOpening(App& app);
void mnuExit_Click(App& app);
// The main window's load handler: shows the opening screen.
void Mdir001_Load(App& app);
// The opening screen's ENTER (Command1_Click).
void cmdEnter_Click(App& app);
// Deletes every event dated before today (the first exit of a run).
void purgeOnFirstExit(App& app);
