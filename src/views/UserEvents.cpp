// USER EVENTS: every booking of one person, each with its events, on
// screen and on paper.
#include <algorithm>
#include <utility>
#include <vector>

#include "App.h"
#include "store/Channels.h"
#include "store/DataLock.h"
#include "store/Errors.h"
#include "store/Numbers.h"
#include "store/Print.h"
#include "store/Scan.h"
#include "store/Text.h"
#include "time/Dates.h"
#include "time/TimeSlots.h"
#include "ui/Notice.h"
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
    DataLock lock(app, DataLock::Mode::Shared);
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
    // Both files stay open for the whole report rather than being opened
    // again for each booking: one person may have thousands.
    app.store.IoOperationCode = kIoBooking;
    openFile(app, kBookingIn);
    app.store.IoOperationCode = kIoEvent;
    openFileAs(app, kEventIn, "EVENT.DAT", true);
    std::size_t shownLength = 0;
    for (const UserBooking& entry : app.views.UserBookings) {
        app.store.IoOperationCode = kIoBooking;
        app.store.RecordNo = entry.recordNo;
        readBooking(app, app.store.RecordNo);
        ++count;
        s.ReportText += bookingLine(app.store.booking);
        app.desktop.show(app.viewevnt);
        procEvnts(app);
        shownLength = s.ReportText.size();
        s.ReportText += kBlankLine + kClosing + kCrLf + kCrLf + kCrLf + kCrLf;
    }
    closeAll(app);
    // The screen gets the text once, as it stood after the last booking's
    // events: the lines that close that booking are only printed.
    if (count > 0) app.viewevnt.txtDispEvents.setText(s.ReportText.substr(0, shownLength));
    if (count == 0) warnBox(app, "No events found for this user");
    s.ErrorProcName = "shwEvnts.bas";
}

int getUsrBkngs(App& app) {
    struct Found {
        UserBooking booking;
        double made;  // the sort key, read once
    };
    std::vector<Found> found;
    const SharedState& s = app.shared;
    scanRecords(app, kBookingIn, [&](int r) {
        const BookingRecord& b = app.store.booking;
        if (b.LastName == s.KeyName && b.Initials == s.KeyInits)
            found.push_back({{static_cast<std::int16_t>(r), b.DateMade.str()}, numericValue(b.DateMade.str())});
        return true;
    });
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.made < b.made; });
    std::vector<UserBooking>& list = app.views.UserBookings;
    list.clear();
    for (Found& f : found) list.push_back(std::move(f.booking));
    return static_cast<int>(list.size());
}

void procEvnts(App& app) {
    std::string& report = app.shared.ReportText;
    report += kBlankLine + kHeading + kCrLf + kBlankLine;

    const BookingRecord& b = app.store.booking;
    const int n = b.EventCount;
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
    app.shared.ErrorProcName = "procEvnts.bas";
}

void printScreen(App& app) {
    std::string year, month, day;
    formatDate(app, year, month, day);
    app.shared.ErrorProcName = "printScreen.bas";
    const std::string heading = std::string(22, ' ') + "E V E N T   R E P O R T" + kCrLf + kCrLf +
                                std::string(29, ' ') + year + month + day + kCrLf + kCrLf + kCrLf +
                                kCrLf + kCrLf;
    // A person with thousands of bookings makes a long report.
    const ui::Notice printing(app.desktop, app.viewevnt.lblPrinting);
    printText(app, heading + app.shared.ReportText);
}

namespace viewevnt {

// The screen stays open behind the booking screen.
void mnuExit_Click(App& app) { app.desktop.show(app.mkbkng); }

}  // namespace viewevnt
