#pragma once
struct App;

void copyToTmp(App& app);
void restFromTmp(App& app);
// The main menu's "restHard": confirm, then restFromTmp.
void restHard(App& app);
