#pragma once
// The calendar screen CALEND2.
struct App;

void drawMonth(App& app, int month, int year);
void initCal(App& app);
