#pragma once
// The calendar's hand-over: a picked day goes to the screen that asked for
// it (the room survey, the room events view or the booking screen), and
// CANCEL goes back to the booking screen.
struct App;

namespace calendar_screen {
// A click (or Enter) on day cell `index`.
void Label1_Click(App& app, int index);
// CANCEL.
void cmdExit_Click(App& app);
}  // namespace calendar_screen

void bindCalendarHandOver(App& app);
