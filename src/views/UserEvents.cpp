// USER EVENTS: every booking of one person, each with its events, on
// screen and on paper.
#include <algorithm>
#include <vector>

#include "App.h"
#include "store/Channels.h"
#include "store/Errors.h"
#include "store/Numbers.h"
#include "store/Print.h"
#include "store/Scan.h"
#include "store/Text.h"
#include "time/Dates.h"
#include "time/TimeSlots.h"
#include "views/Views.h"

namespace {

const std::string kBlankLine = " \r\n";
const std::string kHeading = "          ** DATE **       ** ROOM NO **        ** TIMES **        ";
const std::string kClosing = std::string(20, ' ') + std::string(30, '_') + std::string(23, ' ');

std::string bookingLine(const BookingRecord& b) {
    return b.Initials.str() + " " + b.LastName.str() + " " + b.PhoneNo.str() + " " + b.Notes.str() +
           " " + b.DateMade.str() + kCrLf;
}

std::string eventLine(App& app) {
    const EventRecord& e = app.store.event;
    return std::string(11, ' ') + e.EventDate.str() + std::string(11, ' ') + e.RoomNo.str() +
           std::string(6, ' ') + e.StartTime.str() + " - " + fixEndTm(app, e.EndTime.str()) + kCrLf;
}

void readEventRecord(App& app, std::int16_t recordNo) {
    app.store.IoOperationCode = kIoEvent;
    app.store.RecordNo = recordNo;
    readEvent(app, app.store.RecordNo);
}

}  // namespace

void shwEvnts(App& app) {
    SharedState& s = app.shared;
    s.KeyName = upperCase(app.mkbkng.txtContactBk.text());
    s.KeyInits = upperCase(app.mkbkng.txtInitsBk.text());
    if (s.KeyName.isBlank() || s.KeyInits.isBlank()) {
        warnBox(app, "Enter name and initials");
        app.mkbkng.setFocus(app.mkbkng.txtContactBk);
        return;
    }

    s.ReportText.clear();
    int count = 0;
    getUsrBkngs(app);
    for (const UserBooking& entry : app.views.UserBookings) {
        app.store.IoOperationCode = kIoBooking;
        openFile(app, kBookingIn);
        app.store.RecordNo = entry.recordNo;
        readBooking(app, app.store.RecordNo);
        ++count;
        s.ReportText += bookingLine(app.store.booking);
        app.desktop.show(app.viewevnt);
        procEvnts(app);
        s.ReportText += kBlankLine + kClosing + kCrLf + kCrLf + kCrLf + kCrLf;
    }
    closeAll(app);
    if (count == 0) warnBox(app, "No events found for this user");
    s.ErrorProcName = "shwEvnts.bas";
}

int getUsrBkngs(App& app) {
    std::vector<UserBooking>& list = app.views.UserBookings;
    list.clear();
    const SharedState& s = app.shared;
    scanRecords(app, kBookingIn, [&](int r) {
        const BookingRecord& b = app.store.booking;
        if (b.LastName == s.KeyName && b.Initials == s.KeyInits)
            list.push_back({static_cast<std::int16_t>(r), b.DateMade.str()});
        return true;
    });
    std::stable_sort(list.begin(), list.end(), [](const UserBooking& a, const UserBooking& b) {
        return numericValue(a.DateMade) < numericValue(b.DateMade);
    });
    return static_cast<int>(list.size());
}

void procEvnts(App& app) {
    std::string& report = app.shared.ReportText;
    report += kBlankLine + kHeading + kCrLf + kBlankLine;

    const BookingRecord& b = app.store.booking;
    const int n = b.EventCount;
    app.store.IoOperationCode = kIoEvent;
    openFile(app, kEventIn);
    if (n > 1) {
        struct Noted {
            std::int16_t recordNo;
            double date;
        };
        std::vector<Noted> events;
        // A damaged chain ends at a link to no record rather than at a read
        // of record 0.
        std::int16_t r = b.FirstEventRec;
        for (int k = 0; k < n && r > 0; ++k) {
            readEventRecord(app, r);
            events.push_back({r, numericValue(app.store.event.EventDate.str())});
            r = app.store.event.NextRec;
        }
        std::stable_sort(events.begin(), events.end(),
                         [](const Noted& x, const Noted& y) { return x.date < y.date; });
        for (const Noted& e : events) {
            readEventRecord(app, e.recordNo);
            report += eventLine(app);
        }
    } else if (b.FirstEventRec > 0) {
        readEventRecord(app, b.FirstEventRec);
        report += eventLine(app);
    }

    app.viewevnt.txtDispEvents.setText(report);
    app.shared.ErrorProcName = "procEvnts.bas";
}

void printScreen(App& app) {
    std::string year, month, day;
    formatDate(app, year, month, day);
    app.shared.ErrorProcName = "printScreen.bas";
    const std::string heading = std::string(22, ' ') + "E V E N T   R E P O R T" + kCrLf + kCrLf +
                                std::string(29, ' ') + year + month + day + kCrLf + kCrLf + kCrLf +
                                kCrLf + kCrLf;
    printText(app, heading + app.shared.ReportText);
}

namespace viewevnt {

// The screen stays open behind the booking screen.
void mnuExit_Click(App& app) { app.desktop.show(app.mkbkng); }

}  // namespace viewevnt
