#include "forms/PRTROOMS.h"

#include "App.h"

Prtrooms::Prtrooms() : ui::Form("Prtrooms", "Room Properties") {}

void bindPrtrooms(App& app) { (void)app; }
