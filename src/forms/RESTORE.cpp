#include "forms/RESTORE.h"

#include "App.h"

Restfrm::Restfrm() : ui::Form("Restfrm", "") {}

void bindRestfrm(App& app) { (void)app; }
