/*
 * Routes a day picked on the calendar by two flags in app.calendar. SurveyCalendar is tested
 * first, then RoomEventsCalendar, and with neither set the date goes to the booking screen. CANCEL
 * clears both flags, so a later pick goes to the booking screen unless one is set again.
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
    if (app.calendar.SurveyCalendar) {
        surveyFromCalendar(app, date);
    } else if (app.calendar.RoomEventsCalendar) {
        // Filled before ViewRm, which is passed no date of its own.
        app.bookingScreen.txtDateBk.setText(date);
        ViewRm(app);
    } else {
        app.desktop.show(app.bookingScreen);
        app.bookingScreen.txtDateBk.setText(date);
    }
}

}  // namespace

namespace calend2 {

void Label1_Click(App& app, int index) {
    // When pickDay yields no date, nothing is handed over.
    if (const auto date = pickDay(app, index)) handOver(app, *date);
}

void cmdExit_Click(App& app) {
    app.desktop.show(app.bookingScreen);
    if (app.calendar.TodayWasLast) app.bookingScreen.txtDateBk.setText(todayYmd(app));
    app.calendar.TodayWasLast = false;
    if (!app.screens.BookingScreenReady) setBkScr(app);
    app.calendar.RoomEventsCalendar = false;
    app.calendar.SurveyCalendar = false;
}

}  // namespace calend2

void bindCalendarHandOver(App& app) {
    CalendarScreen& f = app.calendarScreen;
    f.dayGrid.onClickIndex = [&app](int index) { calend2::Label1_Click(app, index); };
    f.cmdExit.onClick = [&app] { calend2::cmdExit_Click(app); };
}
