#pragma once
// The property list, room set-up and room catalogue screens.
struct App;

void propEdt(App& app);
void saveProp(App& app);
void roomEdt(App& app);
void saveScrn(App& app);
void listRooms(App& app);
// The property-list and room-screen checks that swtchDoc makes before a
// change of screen (each asks its question when there are unsaved edits).
void askSavePropertyList(App& app);
void askSaveRoomScreen(App& app);
