/*
 * Carries a date picked in the calendar to the screen that asked for it, as told by the two flags
 * in app.calendar. Leaving without a pick returns to the booking screen and drops both flags.
 */
#include "shell/CalendarHandOver.h"

#include <string>

#include "screens/BookingScreen.h"
#include "screens/RoomEventsScreen.h"
#include "screens/RoomSurveyScreen.h"
#include "shell/App.h"
#include "time/Dates.h"

namespace {

void handOver(App& app, const std::string& date) {
    // The survey is tested first and wins when both flags are up. With neither, the date is for
    // the booking screen.
    if (app.calendar.surveyCalendar) {
        surveyFromCalendar(app, date);
    } else if (app.calendar.roomEventsCalendar) {
        // Must be written first: showRoomEvents reads its date from this box.
        app.bookingScreen.txtDateBk.setText(date);
        showRoomEvents(app);
    } else {
        app.desktop.show(app.bookingScreen);
        app.bookingScreen.txtDateBk.setText(date);
    }
}

}  // namespace

namespace calendar_screen {

void Label1_Click(App& app, int index) {
    if (const auto date = pickDay(app, index)) handOver(app, *date);
}

void cmdExit_Click(App& app) {
    app.desktop.show(app.bookingScreen);
    if (app.calendar.todayWasLast) app.bookingScreen.txtDateBk.setText(todayYmd(app));
    app.calendar.todayWasLast = false;
    if (!app.screens.bookingScreenReady) setUpBookingScreen(app);
    // Left up, these would send a later pick to a view nobody asked for.
    app.calendar.roomEventsCalendar = false;
    app.calendar.surveyCalendar = false;
}

}  // namespace calendar_screen

void bindCalendarHandOver(App& app) {
    CalendarScreen& f = app.calendarScreen;
    f.dayGrid.onClickIndex = [&app](int index) { calendar_screen::Label1_Click(app, index); };
    f.cmdExit.onClick = [&app] { calendar_screen::cmdExit_Click(app); };
}
