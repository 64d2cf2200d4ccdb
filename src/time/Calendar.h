#pragma once
// The calendar screen CALEND2: a month of day cells from which a day is
// picked for the booking screen, the room events view or the room survey.
struct App;

// Fills the day cells, labMth and labYr for a month; TodayCell when the
// month holds today. Leaves the colours alone.
void drawMonth(App& app, int month, int year);
// Shows the calendar at today's month with today's cell highlighted.
void initCal(App& app);
// Opens the calendar the one way all its callers do: show CALEND2, put the
// prompt of the mode flags into txtMsgCal, and set it up on first use.
void showCalendar(App& app);

namespace calend2 {
void cmdNextMth_Click(App& app);
void cmdPrevMth_Click(App& app);
void cmdNextYr_Click(App& app);
void cmdPrevYr_Click(App& app);
// TODAY.
void cmdThisMth_Click(App& app);
// A click (or Enter) on day cell `index`.
void Label1_Click(App& app, int index);
// CANCEL.
void cmdExit_Click(App& app);
void mnuExit_Click(App& app);
}  // namespace calend2
