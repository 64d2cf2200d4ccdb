#include "screens/RoomEventsScreen.h"

#include "screens/CalendarScreen.h"
#include "screens/ScreenContext.h"
#include "store/Errors.h"
#include "store/Locked.h"
#include "store/OpenFiles.h"
#include "store/Print.h"
#include "store/Text.h"
#include "time/Dates.h"
#include "views/Views.h"

RoomEventsScreen::RoomEventsScreen() : ui::Form("Viewroom", "ROOM EVENTS") {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label1, &txtRmNoViewRm, &Label2, &txtDateViewRm, &Label3,
                                                              &comListPropViewRm, &Label4, &Label5, &txtEventsViewRm,
                                                              &cmdCalVwRm, &cmdPrtVwRmVw}) {
        add(*c);
    }
    // Filled from the files; what is typed over them is never read.
    txtRmNoViewRm.readOnly = true;
    txtDateViewRm.readOnly = true;
    txtEventsViewRm.readOnly = true;
    txtEventsViewRm.wrap = false;  // grid lines are wider than the box
    menu = {ui::MenuTitle{"EXIT", "mnuExit", {}, {}}};
}

void ViewRm(ScreenContext& ctx) {
    underLock(ctx, DataLock::Mode::Shared, [&] {
        SharedState& s = ctx.shared;
        s.KeyRoomNo = upperCase(ctx.bookingScreen.txtRmNoBk.text());
        s.KeyDate = ctx.bookingScreen.txtDateBk.text();
        if (s.KeyRoomNo.isBlank() || s.KeyDate.isBlank()) {
            warnBox(ctx, "Room No. and Date are required");
            return;
        }
        ctx.calendar.RoomEventsCalendar = true;

        getRmProps(ctx);
        if (s.ErrorFlag) return;

        const ScheduleLookup lookup = findKeySchedule(ctx, s.KeyRoomNo, s.KeyDate);
        ctx.booking.CurSchedRec = lookup.recordNo;
        if (!lookup.found) {
            warnBox(ctx, "No bookings found");
            return;
        }
        s.ReportText = roomGrid(ctx, lookup.schedule);

        RoomEventsScreen& f = ctx.roomEventsScreen;
        ctx.desktop.show(f);
        f.txtRmNoViewRm.setText(s.KeyRoomNo.str());
        f.txtDateViewRm.setText(s.KeyDate.str());
        f.txtEventsViewRm.setText(s.ReportText);
        closeAll(ctx);
        s.ErrorProcName = "ViewRm.bas";
        f.setFocus(f.txtEventsViewRm);
    });
}

void getRmProps(ScreenContext& ctx) {
    SharedState& s = ctx.shared;
    s.ErrorFlag = false;
    const std::optional<RoomDescriptionRecord> room = findKeyRoom(ctx, s.KeyRoomNo);
    if (!room) {
        warnBox(ctx, "Room has not been found");
        closeAll(ctx);
        s.ErrorFlag = true;
        if (ctx.booking.ViewFromBooking) ctx.desktop.show(ctx.bookingScreen);
        return;
    }

    ui::ComboBox& list = ctx.roomEventsScreen.comListPropViewRm;
    list.clear();
    list.add(room->RoomSize.str());
    for (int i = 1; i <= 5; ++i) list.add(room->property(i).str());
    // Show the size in the closed box; the properties are one click away.
    list.setSelectedIndex(0);
    list.text = list.item(0);
    closeAll(ctx);
}

void prtRoom(ScreenContext& ctx) {
    std::string year, month, day;
    formatDate(ctx, year, month, day);
    // The room and date of the grid on the screen: a later lookup that found
    // no bookings has left the schedule buffer, but not the screen, behind.
    const RoomEventsScreen& v = ctx.roomEventsScreen;
    printText(ctx,
              roomReport(year + month + day, v.txtRmNoViewRm.text(), v.txtDateViewRm.text(), ctx.shared.ReportText));
    ctx.shared.ErrorProcName = "prtRoom.bas";
}

void cmdCalVwRm_Click(ScreenContext& ctx) {
    // Always today's month, unlike the other screens' calendar buttons.
    initCal(ctx);
    ctx.calendarScreen.txtMsgCal.setText("Select date for Room Events screen");
    ctx.calendarScreen.setFocus(ctx.calendarScreen.dayGrid);
}

namespace viewroom {

void mnuExit_Click(ScreenContext& ctx) {
    ctx.calendar.RoomEventsCalendar = false;
    ctx.desktop.show(ctx.bookingScreen);
}

}  // namespace viewroom

void bindRoomEventsScreen(ScreenContext& ctx) {
    RoomEventsScreen& f = ctx.roomEventsScreen;
    f.cmdCalVwRm.onClick = [&ctx] { cmdCalVwRm_Click(ctx); };
    f.cmdPrtVwRmVw.onClick = [&ctx] { prtRoom(ctx); };
    f.menu[0].action = [&ctx] { viewroom::mnuExit_Click(ctx); };
}
