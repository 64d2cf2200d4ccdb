#pragma once
// The calendar screen CALEND2.
struct App;

void drawMonth(App& app, int month, int year);
void initCal(App& app);
// Opens the calendar the one way all its callers do: show CALEND2, put the
// prompt of the mode flags into txtMsgCal, and set it up on first use.
void showCalendar(App& app);
