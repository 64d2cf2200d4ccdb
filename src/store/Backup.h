#pragma once
struct App;

void bkupToFloppy(App& app);
void restFromFloppy(App& app);
void showStats(App& app);
void purgeEvnts(App& app);
