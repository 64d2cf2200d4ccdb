#pragma once
// The property list, room set-up and room catalogue screens.
struct App;

void propEdt(App& app);
void saveProp(App& app);
void roomEdt(App& app);
void saveScrn(App& app);
void listRooms(App& app);
