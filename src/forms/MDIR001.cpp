#include "forms/MDIR001.h"

#include "App.h"

void bindMdir001(App& app) { (void)app; }
