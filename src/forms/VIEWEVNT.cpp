#include "forms/VIEWEVNT.h"

#include "App.h"

Viewevnt::Viewevnt() : ui::Form("Viewevnt", "  USER EVENTS") {}

void bindViewevnt(App& app) { (void)app; }
