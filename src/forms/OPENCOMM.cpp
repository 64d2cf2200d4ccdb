#include "forms/OPENCOMM.h"

#include "App.h"

Form1c::Form1c() : ui::Form("Form1c", "") {}

void bindForm1c(App& app) { (void)app; }
