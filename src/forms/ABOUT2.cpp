#include "forms/ABOUT2.h"

#include "App.h"

About2::About2() : ui::Form("About2", "ABOUT") {}

void bindAbout2(App& app) { (void)app; }
