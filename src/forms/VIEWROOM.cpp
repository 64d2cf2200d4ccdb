#include "forms/VIEWROOM.h"

#include "App.h"

Viewroom::Viewroom() : ui::Form("Viewroom", "ROOM EVENTS") {}

void bindViewroom(App& app) { (void)app; }
