#include "time/Calendar.h"

#include <cstdio>

#include "App.h"
#include "booking/Booking.h"
#include "shell/Shell.h"
#include "store/Numbers.h"
#include "time/Dates.h"
#include "views/Views.h"

namespace {

constexpr const char* kRoomEventsPrompt = "Select date for Room Events screen";
constexpr const char* kSurveyPrompt = "Select date for Room Survey Report";

// Where the next pick goes, in the order the pick hands it over. Every
// opening uses it, the booking screen's Calendar button too, so the prompt
// never names the room events view for a day that goes to the survey.
std::string modePrompt(const App& app) {
    if (app.shared.SurveyCalendar) return kSurveyPrompt;
    if (app.shared.RoomEventsCalendar) return kRoomEventsPrompt;
    return "";
}

// The prompt a pick leaves behind names the room events view first, though
// the survey takes the day when both modes are on.
std::string pickPrompt(const App& app) {
    if (app.shared.RoomEventsCalendar) return kRoomEventsPrompt;
    if (app.shared.SurveyCalendar) return kSurveyPrompt;
    return "";
}

void paint(App& app, int cell, ui::Colors colors) {
    if (cell >= 0 && cell < Calend2::kDayCells) app.calend2.Label1[cell].colors = colors;
}

void clearHighlight(App& app) {
    paint(app, app.time.TodayCell, Calend2::kDayColors);
    paint(app, app.time.PickedCell, Calend2::kDayColors);
}

// The month and year shown, read back from the captions.
void shownMonth(App& app, int& month, int& year) {
    std::string y, m, d;
    formatDate(app, y, m, d);
    month = wholeValue(m);  // kept when the caption holds no month name
    monthNumber(app.calend2.labMth.caption, month);
    year = wholeValue(app.calend2.labYr.caption);
}

// Moves the shown month by `months` and draws it with no cell highlighted.
void moveMonth(App& app, int months) {
    app.time.TodayWasLast = false;
    clearHighlight(app);
    int month = 0;
    int year = 0;
    shownMonth(app, month, year);
    year += months / 12;
    month += months % 12;
    if (month > 12) {
        month -= 12;
        ++year;
    } else if (month < 1) {
        month += 12;
        --year;
    }
    drawMonth(app, month, year);
}

}  // namespace

void drawMonth(App& app, int month, int year) {
    std::string todayYear, todayMonth, todayDay;
    formatDate(app, todayYear, todayMonth, todayDay);
    loadMonthDays(app);

    Calend2& f = app.calend2;
    for (ui::Label* cell : f.Label1.cells) cell->caption.clear();

    const bool holdsToday = month == wholeValue(todayMonth) && year == wholeValue(todayYear);
    const int today = wholeValue(todayDay);
    const int firstCell = firstWeekday(month, year);
    const int days = daysInMonth(month, year);
    for (int d = 1, s = firstCell; d <= days && s < Calend2::kDayCells; ++d, ++s) {
        f.Label1[s].caption = signedText(d);
        if (holdsToday && d == today) app.time.TodayCell = static_cast<std::int16_t>(s);
    }
    // The keyboard cursor starts on the 1st of a newly drawn month.
    f.Label1.current = firstCell;

    const std::string yearText = signedText(year);
    f.labYr.caption = yearText.size() > 4 ? yearText.substr(yearText.size() - 4) : yearText;
    f.labMth.caption = monthName(month);
}

void initCal(App& app) {
    ++app.shared.CalendarShown;
    app.desktop.show(app.calend2);
    if (app.shared.RoomEventsCalendar || app.shared.SurveyCalendar)
        app.calend2.txtMsgCal.setText(modePrompt(app));

    std::string year, month, day;
    formatDate(app, year, month, day);
    drawMonth(app, wholeValue(month), wholeValue(year));
    paint(app, app.time.TodayCell, Calend2::kPickedColors);
    app.calend2.Label1.current = app.time.TodayCell;
}

void showCalendar(App& app) {
    app.time.TodayWasLast = false;
    app.desktop.show(app.calend2);
    app.calend2.txtMsgCal.setText(modePrompt(app));
    if (app.shared.CalendarShown == 0) initCal(app);
    app.calend2.setFocus(app.calend2.Label1);
}

namespace calend2 {

void cmdNextMth_Click(App& app) { moveMonth(app, 1); }
void cmdPrevMth_Click(App& app) { moveMonth(app, -1); }
void cmdNextYr_Click(App& app) { moveMonth(app, 12); }
void cmdPrevYr_Click(App& app) { moveMonth(app, -12); }

void cmdThisMth_Click(App& app) {
    clearHighlight(app);
    initCal(app);
    app.shared.ErrorProcName = "cmdThisMth_Click";
    app.time.TodayWasLast = true;
}

void Label1_Click(App& app, int index) {
    Calend2& f = app.calend2;
    if (index < 0 || index >= Calend2::kDayCells) return;
    const std::string caption = f.Label1[index].caption;
    if (caption.size() < 2) return;  // no day in this cell
    app.time.TodayWasLast = false;

    f.txtMsgCal.setText(pickPrompt(app));
    clearHighlight(app);
    paint(app, index, Calend2::kPickedColors);
    app.time.PickedCell = static_cast<std::int16_t>(index);

    int month = 0;
    int year = 0;
    shownMonth(app, month, year);  // also makes this pick the last action, not TODAY
    char monthText[8];
    std::snprintf(monthText, sizeof monthText, "%02d", month);
    std::string day = caption.substr(1);
    if (day.size() < 2) day = "0" + day;
    const std::string date = f.labYr.caption + monthText + day;

    if (app.shared.SurveyCalendar) {
        surveyFromCalendar(app, date);
    } else if (app.shared.RoomEventsCalendar) {
        app.mkbkng.txtDateBk.setText(date);
        ViewRm(app);
    } else {
        app.desktop.show(app.mkbkng);
        app.mkbkng.txtDateBk.setText(date);
    }
}

void cmdExit_Click(App& app) {
    app.desktop.show(app.mkbkng);
    if (app.time.TodayWasLast) app.mkbkng.txtDateBk.setText(todayYmd(app));
    app.time.TodayWasLast = false;
    if (!app.shell.BookingScreenReady) setBkScr(app);
    app.shared.RoomEventsCalendar = false;
    app.shared.SurveyCalendar = false;
}

void mnuExit_Click(App& app) { swtchDoc(app); }

}  // namespace calend2
