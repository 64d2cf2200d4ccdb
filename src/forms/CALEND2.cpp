#include "forms/CALEND2.h"

#include "App.h"

Calend2::Calend2() : ui::Form("Calend2", "CALENDAR") {}

void bindCalend2(App& app) { (void)app; }
