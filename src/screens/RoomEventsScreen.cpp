/*
 * Takes the room and date typed on the booking screen, reads that room's day and puts up its
 * properties and time grid. showRoomEvents drives the lookup and lets showRoomProperties settle
 * whether the room exists before any grid is shown. The grid's text is kept in
 * ctx.screens.reportText, which other views also fill, and PRINT sends that text rather than the
 * box's content. The roomEventsCalendar flag tells the calendar that its next date belongs to this
 * view.
 */
#include "screens/RoomEventsScreen.h"

#include "screens/CalendarScreen.h"
#include "screens/ScreenContext.h"
#include "screens/Warning.h"
#include "store/FixedText.h"
#include "store/Print.h"
#include "store/Text.h"
#include "time/Dates.h"
#include "views/Views.h"

RoomEventsScreen::RoomEventsScreen() : ui::Form("Viewroom", "ROOM EVENTS") {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&roomNoLabel, &txtRmNoViewRm, &dateLabel, &txtDateViewRm,
                                                              &propertiesLabel, &comListPropViewRm, &fromLabel,
                                                              &toLabel, &txtEventsViewRm, &cmdCalVwRm, &cmdPrtVwRmVw}) {
        add(*c);
    }
    // Filled from the files; what is typed over them is never read.
    txtRmNoViewRm.readOnly = true;
    txtDateViewRm.readOnly = true;
    txtEventsViewRm.readOnly = true;
    txtEventsViewRm.wrap = false;  // grid lines are wider than the box
    menu = {ui::MenuTitle{"EXIT", "mnuExit", {}, {}}};
}

void showRoomEvents(ScreenContext& ctx) {
    const FixedText<10> roomNo(upperCase(ctx.bookingScreen.txtRmNoBk.text()));
    const FixedText<8> date(ctx.bookingScreen.txtDateBk.text());
    if (roomNo.isBlank() || date.isBlank()) {
        showWarning(ctx, "Room No. and Date are required");
        return;
    }
    // Set before the lookup, so the calendar still hands its next date to this view after an
    // unknown room or a day without bookings.
    ctx.calendar.roomEventsCalendar = true;

    const RoomDay day = readRoomDay(ctx, roomNo, date);
    if (!showRoomProperties(ctx, day)) return;

    ctx.booking.currentScheduleRec = day.scheduleRecord;
    if (day.outcome == RoomDay::Outcome::NoBookings) {
        showWarning(ctx, "No bookings found");
        return;
    }
    // Replaced only once there is a grid: the early returns above leave both the earlier text and
    // the boxes it belongs to.
    ctx.screens.reportText = day.grid;

    RoomEventsScreen& f = ctx.roomEventsScreen;
    ctx.desktop.show(f);
    f.txtRmNoViewRm.setText(roomNo.str());
    f.txtDateViewRm.setText(date.str());
    f.txtEventsViewRm.setText(ctx.screens.reportText);
    f.setFocus(f.txtEventsViewRm);
}

bool showRoomProperties(ScreenContext& ctx, const RoomDay& day) {
    if (day.outcome == RoomDay::Outcome::NoRoom) {
        if (ctx.booking.viewFromBooking) ctx.desktop.show(ctx.bookingScreen);
        showWarning(ctx, "Room has not been found");
        return false;
    }

    ui::ComboBox& list = ctx.roomEventsScreen.comListPropViewRm;
    list.clear();
    for (const std::string& line : day.sizeAndProperties) list.add(line);
    // Show the size in the closed box; the properties are one click away.
    list.setSelectedIndex(0);
    // Item 0 is read without a check, so sizeAndProperties must hold at least the size line, and
    // hold it first, whenever a room was found.
    list.text = list.item(0);
    return true;
}

void printRoomEvents(ScreenContext& ctx) {
    std::string year, month, day;
    formatDate(ctx, year, month, day);
    // The room and date of the grid on the screen: a later lookup that found
    // no bookings has not changed the screen.
    const RoomEventsScreen& v = ctx.roomEventsScreen;
    printText(ctx,
              roomReport(year + month + day, v.txtRmNoViewRm.text(), v.txtDateViewRm.text(), ctx.screens.reportText));
}

void cmdCalVwRm_Click(ScreenContext& ctx) {
    // Always today's month, unlike the other screens' calendar buttons.
    showCalendarAtToday(ctx);
    ctx.calendarScreen.txtMsgCal.setText("Select date for Room Events screen");
    ctx.calendarScreen.setFocus(ctx.calendarScreen.dayGrid);
}

namespace viewroom {

void mnuExit_Click(ScreenContext& ctx) {
    // Without this, a date picked later for the booking screen would open the room's events again.
    ctx.calendar.roomEventsCalendar = false;
    ctx.desktop.show(ctx.bookingScreen);
}

}  // namespace viewroom

void bindRoomEventsScreen(ScreenContext& ctx) {
    RoomEventsScreen& f = ctx.roomEventsScreen;
    f.cmdCalVwRm.onClick = [&ctx] { cmdCalVwRm_Click(ctx); };
    f.cmdPrtVwRmVw.onClick = [&ctx] { printRoomEvents(ctx); };
    f.menu[0].action = [&ctx] { viewroom::mnuExit_Click(ctx); };
}
