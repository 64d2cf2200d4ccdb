/*
 * Shows the time grids of the rooms booked on one date, page by page, and prints the current page.
 * surveyFromCalendar starts a survey by resetting the paging state in ctx.views and calling
 * roomSurvey; More raises surveyPage and calls it again. nextSurveyPage does the reading, and both
 * the box and the printout are filled from the views state. The surveyCalendar flag claims the
 * calendar's next date for the survey until a date arrives or the screen is left.
 */
#include "screens/RoomSurveyScreen.h"

#include "screens/CalendarScreen.h"
#include "screens/ScreenContext.h"
#include "store/Print.h"
#include "store/Text.h"
#include "time/Dates.h"
#include "views/Views.h"

RoomSurveyScreen::RoomSurveyScreen() : ui::Form("ROOMSCAN", "ROOM SURVEY") {
    add(txtRepScan);
    add(cmdCalScan);
    add(cmdPrintScan);
    add(cmdNext);
    txtRepScan.readOnly = true;
    txtRepScan.wrap = false;  // grid lines are wider than the box
    menu = {ui::MenuTitle{"EXIT", "mnuExitScan", {}, {}}};
}

void roomSurvey(ScreenContext& ctx) {
    // A reference, not a copy: the tests below must see what nextSurveyPage has just written.
    const ViewsState& v = ctx.views;
    RoomSurveyScreen& f = ctx.roomSurveyScreen;
    // The last grid built is what the room events' PRINT would print next.
    if (std::optional<std::string> grid = nextSurveyPage(ctx, ctx.views)) ctx.screens.reportText = std::move(*grid);
    // Page 1 is shown whatever was found, which also replaces "Please wait". On a later page
    // without a find, the box keeps the page before it.
    if (v.surveyFound || v.surveyPage == 1) f.txtRepScan.setText(v.surveyText);
    if (v.surveyFound) f.setFocus(f.txtRepScan);
}

void cmdCalScan_Click(ScreenContext& ctx) {
    if (!ctx.views.surveyFound) ctx.roomSurveyScreen.txtRepScan.setText("");
    ctx.calendar.surveyCalendar = true;
    showCalendar(ctx);
}

void mnuExitScan_Click(ScreenContext& ctx) {
    ctx.calendar.surveyCalendar = false;
    ctx.roomSurveyScreen.txtRepScan.setText("");
    ctx.desktop.show(ctx.bookingScreen);
    // The survey can be left before the booking screen was opened in this run; it then has to be
    // set up here.
    if (!ctx.screens.bookingScreenOpened) {
        ctx.screens.bookingScreenReady = true;
        setUpBookingScreen(ctx);
    }
}

namespace room_survey {

void cmdNext_Click(ScreenContext& ctx) {
    ++ctx.views.surveyPage;
    roomSurvey(ctx);
}

}  // namespace room_survey

void printSurveyPage(ScreenContext& ctx) {
    std::string spelledToday;
    if (ctx.views.surveyPage == 1) {
        std::string year, month, day;
        formatDate(ctx, year, month, day);
        spelledToday = spelledDate(year, month, day);
    }
    // One job, so the heading and the page come out together.
    printText(ctx, surveyReport(ctx.views, spelledToday));
}

void surveyFromCalendar(ScreenContext& ctx, const std::string& date) {
    ViewsState& v = ctx.views;
    v.surveyPage = 1;
    v.surveyRestart = true;
    ctx.desktop.show(ctx.roomSurveyScreen);
    v.surveyDate = date;
    ctx.roomSurveyScreen.txtRepScan.setText(" \r\n \r\n\r\n\r\n\r\n" + std::string(31, ' ') + "Please wait");
    ctx.calendar.surveyCalendar = false;
    // Padding to 8 keeps the substr calls in range for a short date. "20240315" splits into
    // "2024", "03" and "15".
    const std::string padded = padTo(date, 8);
    v.surveyDateText = spelledDate(padded.substr(0, 4), padded.substr(4, 2), padded.substr(6, 2));
    roomSurvey(ctx);
}

void bindRoomSurveyScreen(ScreenContext& ctx) {
    RoomSurveyScreen& f = ctx.roomSurveyScreen;
    f.cmdCalScan.onClick = [&ctx] { cmdCalScan_Click(ctx); };
    f.cmdPrintScan.onClick = [&ctx] { printSurveyPage(ctx); };
    f.cmdNext.onClick = [&ctx] { room_survey::cmdNext_Click(ctx); };
    f.menu[0].action = [&ctx] { mnuExitScan_Click(ctx); };
}
