#include "forms/RMNOR001.h"

#include "App.h"

Rmnor001::Rmnor001() : ui::Form("Rmnor001", "Edit Room Properties") {}

void bindRmnor001(App& app) { (void)app; }
