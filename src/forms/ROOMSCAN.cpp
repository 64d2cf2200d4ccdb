#include "forms/ROOMSCAN.h"

#include "App.h"

Roomscan::Roomscan() : ui::Form("Roomscan", "ROOM SURVEY") {}

void bindRoomscan(App& app) { (void)app; }
