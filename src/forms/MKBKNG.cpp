#include "forms/MKBKNG.h"

#include "App.h"

Mkbkng::Mkbkng() : ui::Form("Mkbkng", "EVENT BOOKING") {}

void bindMkbkng(App& app) { (void)app; }
