// ROOM EVENTS: one room on one date as a half-hour time grid, on screen and
// on paper. The room survey builds its grids with the same bldRmGrid.
#include <algorithm>
#include <array>

#include "App.h"
#include "store/Channels.h"
#include "store/DataLock.h"
#include "store/Errors.h"
#include "store/FixedText.h"
#include "store/Numbers.h"
#include "store/Print.h"
#include "store/Scan.h"
#include "store/Text.h"
#include "time/Calendar.h"
#include "time/Dates.h"
#include "time/TimeSlots.h"
#include "views/Views.h"

namespace {

const std::string kSeparator = std::string(13, '-') + "|" + std::string(64, '-');
constexpr int kGridLines = 46;  // 01:00 to the half hour before midnight
constexpr int kNoonSlot = 23;

// Clock time at which slot i begins; a run that goes on past the last slot
// of the day ends at midnight.
const std::string& slotTime(const App& app, int i) {
    return app.time.TimeTable[static_cast<std::size_t>(std::min(i, 47))];
}

std::string freeLine(const App& app, int i) {
    return " " + slotTime(app, i) + (i < kNoonSlot ? "       | am  " : "       | pm  ") + kCrLf;
}

std::string eventLine(const App& app, int start, int end) {
    const BookingRecord& b = app.store.booking;
    return " " + slotTime(app, start) + "-" + slotTime(app, end) + " | " + b.LastName.str() +
           " | " + b.Initials.str() + " | " + b.PhoneNo.str() + " | " + b.Notes.str() + " | " +
           kCrLf;
}

// The lines of one run are equal from column 7 on (a free line's am or pm
// tail, an event line's end and booking). An event line also keys on its
// start: two adjacent events that end at the same clock time twelve hours
// apart would otherwise show as one.
std::string lineKey(const std::string& line) {
    std::string key = line.substr(6, 20);
    if (line[6] == '-') key = line.substr(1, 5) + key;
    return key;
}

}  // namespace

void ViewRm(App& app) {
    DataLock lock(app, DataLock::Mode::Shared);
    SharedState& s = app.shared;
    s.KeyRoomNo = upperCase(app.mkbkng.txtRmNoBk.text());
    s.KeyDate = app.mkbkng.txtDateBk.text();
    if (s.KeyRoomNo.isBlank() || s.KeyDate.isBlank()) {
        warnBox(app, "Room No. and Date are required");
        return;
    }
    s.RoomEventsCalendar = true;

    getRmProps(app);
    if (s.ErrorFlag) return;

    const ScanStop stop = scanRecords(app, kScheduleIn, [&](int) {
        const RoomScheduleRecord& sched = app.store.schedule;
        return !(sched.RoomNo == s.KeyRoomNo && sched.SchedDate == s.KeyDate);
    });
    s.CurSchedRec = static_cast<std::int16_t>(std::min(stop.recordNo, kMaxRecordNo));
    if (stop.pastEnd) {
        warnBox(app, "No bookings found");
        return;
    }

    bldRmGrid(app);

    Viewroom& f = app.viewroom;
    app.desktop.show(f);
    f.txtRmNoViewRm.setText(s.KeyRoomNo.str());
    f.txtDateViewRm.setText(s.KeyDate.str());
    f.txtEventsViewRm.setText(s.ReportText);
    closeAll(app);
    s.ErrorProcName = "ViewRm.bas";
    f.setFocus(f.txtEventsViewRm);
}

void getRmProps(App& app) {
    SharedState& s = app.shared;
    s.ErrorFlag = false;
    const ScanStop stop = scanRecords(app, kRoomIn, [&](int) { return !(app.store.room.RoomNo == s.KeyRoomNo); });
    closeAll(app);

    if (stop.pastEnd) {
        warnBox(app, "Room has not been found");
        closeAll(app);
        s.ErrorFlag = true;
        if (app.booking.ViewCaller == "booking") app.desktop.show(app.mkbkng);
        return;
    }

    const RoomDescriptionRecord& room = app.store.room;
    ui::ComboBox& list = app.viewroom.comListPropViewRm;
    list.clear();
    list.add(room.RoomSize.str());
    for (int i = 1; i <= 5; ++i) list.add(room.property(i).str());
    // Show the size in the closed box; the properties are one click away.
    list.setSelectedIndex(0);
    list.text = list.item(0);
    closeAll(app);
}

void bldRmGrid(App& app) {
    std::array<std::string, kSlots + 1> cell;  // index 1-48
    const std::string slotData = app.store.schedule.SlotData.str();
    for (int i = 1; i <= kSlots; ++i) cell[static_cast<std::size_t>(i)] = slotData.substr(static_cast<std::size_t>(i - 1) * 6, 6);

    timePntr(app);

    std::array<std::string, kGridLines + 1> line;  // index 1-46
    for (int i = 1; i <= kGridLines; ++i) line[static_cast<std::size_t>(i)] = freeLine(app, i);

    app.store.IoOperationCode = kIoBooking;
    openFile(app, kBookingIn);
    int k = 1;
    while (k <= kSlots) {
        const std::string& holder = cell[static_cast<std::size_t>(k)];
        if (holder == kFreeSlotData) {
            ++k;
            continue;
        }
        app.store.IoOperationCode = kIoBooking;
        app.store.RecordNo = wholeValue(holder);
        readBooking(app, app.store.RecordNo);
        int e = k + 1;
        while (e <= kSlots && cell[static_cast<std::size_t>(e)] == holder) ++e;
        const std::string text = eventLine(app, k, e);
        for (int j = k; j < e && j <= kGridLines; ++j) line[static_cast<std::size_t>(j)] = text;
        k = e;
    }

    std::string& report = app.shared.ReportText;
    report = kSeparator + kCrLf;
    std::string lastKey;
    bool appended = false;
    for (int i = 1; i <= kGridLines; ++i) {
        const std::string& l = line[static_cast<std::size_t>(i)];
        const std::string key = lineKey(l);
        if (appended && key == lastKey) continue;
        report += l + kSeparator + kCrLf;
        lastKey = key;
        appended = true;
    }
}

void prtRoom(App& app) {
    std::string year, month, day;
    formatDate(app, year, month, day);
    // The room and date of the grid on the screen: a later lookup that found
    // no bookings has left the schedule buffer, but not the screen, behind.
    const Viewroom& v = app.viewroom;
    std::string text = std::string(26, ' ') + "R O O M   R E P O R T" + kCrLf + kCrLf;
    text += std::string(33, ' ') + year + month + day + kCrLf + kCrLf + kCrLf;
    text += "  Room No.:  " + padTo(v.txtRmNoViewRm.text(), 10) + kCrLf;
    text += "  Date:      " + padTo(v.txtDateViewRm.text(), 8) + kCrLf + kCrLf + kCrLf;
    text += " FROM - TO" + kCrLf;
    text += app.shared.ReportText;
    printText(app, text);
    app.shared.ErrorProcName = "prtRoom.bas";
}

void cmdCalVwRm_Click(App& app) {
    // Always today's month, unlike the other screens' calendar buttons.
    initCal(app);
    app.calend2.txtMsgCal.setText("Select date for Room Events screen");
    app.calend2.setFocus(app.calend2.Label1);
}

namespace viewroom {

void mnuExit_Click(App& app) {
    app.shared.RoomEventsCalendar = false;
    app.desktop.show(app.mkbkng);
}

}  // namespace viewroom
