#pragma once
// The booking screen, reservation making and event deletion.
struct App;

void setBkScr(App& app);
void loadNames(App& app);
void delEvent(App& app);
void getBkRec(App& app);
