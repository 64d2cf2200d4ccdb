#include "screens/CalendarScreen.h"

#include <cstdio>

#include "screens/ScreenContext.h"
#include "store/Numbers.h"
#include "time/Dates.h"

namespace {

constexpr const char* kRoomEventsPrompt = "Select date for Room Events screen";
constexpr const char* kSurveyPrompt = "Select date for Room Survey Report";

// Where the next pick goes, in the order the pick hands it over. Every
// opening uses it, the booking screen's Calendar button too, so the prompt
// never names the room events view for a day that goes to the survey.
std::string modePrompt(const ScreenContext& ctx) {
    if (ctx.calendar.surveyCalendar) return kSurveyPrompt;
    if (ctx.calendar.roomEventsCalendar) return kRoomEventsPrompt;
    return "";
}

// The prompt a pick leaves behind names the room events view first, though
// the survey takes the day when both modes are on.
std::string pickPrompt(const ScreenContext& ctx) {
    if (ctx.calendar.roomEventsCalendar) return kRoomEventsPrompt;
    if (ctx.calendar.surveyCalendar) return kSurveyPrompt;
    return "";
}

void paint(ScreenContext& ctx, int cell, ui::Colors colors) {
    if (cell >= 0 && cell < CalendarScreen::kDayCells) ctx.calendarScreen.dayGrid[cell].colors = colors;
}

void clearHighlight(ScreenContext& ctx) {
    paint(ctx, ctx.calendar.todayCell, CalendarScreen::kDayColors);
    paint(ctx, ctx.calendar.pickedCell, CalendarScreen::kDayColors);
}

// The month and year shown, read back from the captions.
void shownMonth(ScreenContext& ctx, int& month, int& year) {
    std::string y, m, d;
    formatDate(ctx, y, m, d);
    month = wholeValue(m);  // kept when the caption holds no month name
    monthNumber(ctx.calendarScreen.labMth.caption, month);
    year = wholeValue(ctx.calendarScreen.labYr.caption);
}

// Moves the shown month by `months` and draws it with no cell highlighted.
void moveMonth(ScreenContext& ctx, int months) {
    ctx.calendar.todayWasLast = false;
    clearHighlight(ctx);
    int month = 0;
    int year = 0;
    shownMonth(ctx, month, year);
    year += months / 12;
    month += months % 12;
    if (month > 12) {
        month -= 12;
        ++year;
    } else if (month < 1) {
        month += 12;
        --year;
    }
    drawMonth(ctx, month, year);
}

}  // namespace

CalendarScreen::CalendarScreen() : ui::Form("Calend2", "CALENDAR") {
    static const char* const kWeekdays[] = {" S", " M", " T", " W", " T", " F", " S"};
    for (int k = 0; k < 7; ++k) weekdayHeadings.addCell(2, 6 + 3 * k, 1, 3, kWeekdays[k]);
    for (int i = 0; i < kDayCells; ++i) dayGrid.addCell(3 + i / 7, 6 + 3 * (i % 7), 1, 3);
    frame.add(labMth);
    frame.add(labYr);
    frame.add(weekdayHeadings);
    frame.add(dayGrid);

    add(titleLabel);
    add(frame);
    add(cmdNextMth);
    add(cmdPrevMth);
    add(cmdThisMth);
    add(cmdNextYr);
    add(cmdPrevYr);
    add(clickDayHint);
    add(txtMsgCal);
    add(cmdExit);
    txtMsgCal.readOnly = true;
    // The day grid first, so the arrows and Enter pick a day at once.
    setTabOrder({&dayGrid, &cmdNextMth, &cmdPrevMth, &cmdThisMth, &cmdNextYr, &cmdPrevYr, &cmdExit, &txtMsgCal});
    cancelButton = &cmdExit;
    menu = {ui::MenuTitle{"EXIT", "mnuExit", {}, {}}};
}

void drawMonth(ScreenContext& ctx, int month, int year) {
    std::string todayYear, todayMonth, todayDay;
    formatDate(ctx, todayYear, todayMonth, todayDay);

    CalendarScreen& f = ctx.calendarScreen;
    for (ui::Label* cell : f.dayGrid.cells) cell->caption.clear();

    const bool holdsToday = month == wholeValue(todayMonth) && year == wholeValue(todayYear);
    const int today = wholeValue(todayDay);
    const int firstCell = firstWeekday(month, year);
    const int days = daysInMonth(month, year);
    for (int d = 1, s = firstCell; d <= days && s < CalendarScreen::kDayCells; ++d, ++s) {
        f.dayGrid[s].caption = signedText(d);
        if (holdsToday && d == today) ctx.calendar.todayCell = static_cast<std::int16_t>(s);
    }
    // The keyboard cursor starts on the 1st of a newly drawn month.
    f.dayGrid.current = firstCell;

    const std::string yearText = signedText(year);
    f.labYr.caption = yearText.size() > 4 ? yearText.substr(yearText.size() - 4) : yearText;
    f.labMth.caption = monthName(month);
}

void showCalendarAtToday(ScreenContext& ctx) {
    ++ctx.calendar.calendarShown;
    ctx.desktop.show(ctx.calendarScreen);
    if (ctx.calendar.roomEventsCalendar || ctx.calendar.surveyCalendar)
        ctx.calendarScreen.txtMsgCal.setText(modePrompt(ctx));

    std::string year, month, day;
    formatDate(ctx, year, month, day);
    drawMonth(ctx, wholeValue(month), wholeValue(year));
    paint(ctx, ctx.calendar.todayCell, CalendarScreen::kPickedColors);
    ctx.calendarScreen.dayGrid.current = ctx.calendar.todayCell;
}

void showCalendar(ScreenContext& ctx) {
    ctx.calendar.todayWasLast = false;
    ctx.desktop.show(ctx.calendarScreen);
    ctx.calendarScreen.txtMsgCal.setText(modePrompt(ctx));
    if (ctx.calendar.calendarShown == 0) showCalendarAtToday(ctx);
    ctx.calendarScreen.setFocus(ctx.calendarScreen.dayGrid);
}

namespace calendar_screen {

void cmdNextMth_Click(ScreenContext& ctx) { moveMonth(ctx, 1); }
void cmdPrevMth_Click(ScreenContext& ctx) { moveMonth(ctx, -1); }
void cmdNextYr_Click(ScreenContext& ctx) { moveMonth(ctx, 12); }
void cmdPrevYr_Click(ScreenContext& ctx) { moveMonth(ctx, -12); }

void cmdThisMth_Click(ScreenContext& ctx) {
    clearHighlight(ctx);
    showCalendarAtToday(ctx);
    ctx.calendar.todayWasLast = true;
}

std::optional<std::string> pickDay(ScreenContext& ctx, int index) {
    CalendarScreen& f = ctx.calendarScreen;
    if (index < 0 || index >= CalendarScreen::kDayCells) return std::nullopt;
    const std::string caption = f.dayGrid[index].caption;
    if (caption.size() < 2) return std::nullopt;  // no day in this cell
    ctx.calendar.todayWasLast = false;

    f.txtMsgCal.setText(pickPrompt(ctx));
    clearHighlight(ctx);
    paint(ctx, index, CalendarScreen::kPickedColors);
    ctx.calendar.pickedCell = static_cast<std::int16_t>(index);

    int month = 0;
    int year = 0;
    shownMonth(ctx, month, year);  // also makes this pick the last action, not TODAY
    char monthText[8];
    std::snprintf(monthText, sizeof monthText, "%02d", month);
    std::string day = caption.substr(1);
    if (day.size() < 2) day = "0" + day;
    return f.labYr.caption + monthText + day;
}

}  // namespace calendar_screen

void bindCalendarScreen(ScreenContext& ctx) {
    CalendarScreen& f = ctx.calendarScreen;
    f.cmdNextMth.onClick = [&ctx] { calendar_screen::cmdNextMth_Click(ctx); };
    f.cmdPrevMth.onClick = [&ctx] { calendar_screen::cmdPrevMth_Click(ctx); };
    f.cmdThisMth.onClick = [&ctx] { calendar_screen::cmdThisMth_Click(ctx); };
    f.cmdNextYr.onClick = [&ctx] { calendar_screen::cmdNextYr_Click(ctx); };
    f.cmdPrevYr.onClick = [&ctx] { calendar_screen::cmdPrevYr_Click(ctx); };
}
