#include "forms/PROPR001.h"

#include "App.h"

Propr001::Propr001() : ui::Form("Propr001", "Edit Properties") {}

void bindPropr001(App& app) { (void)app; }
