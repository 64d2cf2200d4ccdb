#include "forms/STATS.h"

#include "App.h"

Stats::Stats() : ui::Form("Stats", "") {}

void bindStats(App& app) { (void)app; }
