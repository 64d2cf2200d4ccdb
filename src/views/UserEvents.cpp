// USER EVENTS: every booking of one person, each with its events, on
// screen and on paper.
#include <algorithm>
#include <utility>
#include <vector>

#include "views/ViewsState.h"
#include "store/Channels.h"
#include "store/Numbers.h"
#include "store/Print.h"
#include "store/Scan.h"
#include "store/Text.h"
#include "time/TimeSlots.h"
#include "views/Views.h"

namespace {

const std::string kBlankLine = " \r\n";
const std::string kHeading = "          ** DATE **       ** ROOM NO **        ** TIMES **        ";
const std::string kClosing = std::string(20, ' ') + std::string(30, '_') + std::string(23, ' ');

std::string bookingLine(const BookingRecord& b) {
    return inReport(b.Initials.str() + " " + b.LastName.str() + " " + b.PhoneNo.str() + " " + b.Notes.str() +
                    " " + b.DateMade.str()) +
           kCrLf;
}

std::string eventLine(ViewsContext& ctx) {
    const EventRecord& e = ctx.store.event;
    return inReport(std::string(11, ' ') + e.EventDate.str() + std::string(11, ' ') + e.RoomNo.str() +
                    std::string(6, ' ') + e.StartTime.str() + " - " + fixEndTm(ctx, e.EndTime.str())) +
           kCrLf;
}

void readEventRecord(ViewsContext& ctx, std::int16_t recordNo) {
    ctx.store.IoOperationCode = kIoEvent;
    ctx.store.RecordNo = recordNo;
    readEvent(ctx, ctx.store.RecordNo);
}

}  // namespace

UserReport userReport(ViewsContext& ctx) {
    SharedState& s = ctx.shared;
    s.ReportText.clear();
    UserReport made;
    getUsrBkngs(ctx);
    // Both files stay open for the whole report rather than being opened
    // again for each booking: one person may have thousands.
    ctx.store.IoOperationCode = kIoBooking;
    openFile(ctx, kBookingIn);
    ctx.store.IoOperationCode = kIoEvent;
    openFileAs(ctx, kEventIn, "EVENT.DAT", true);
    for (const UserBooking& entry : ctx.views.UserBookings) {
        ctx.store.IoOperationCode = kIoBooking;
        ctx.store.RecordNo = entry.recordNo;
        readBooking(ctx, ctx.store.RecordNo);
        ++made.bookings;
        s.ReportText += bookingLine(ctx.store.booking);
        procEvnts(ctx);
        made.shownLength = s.ReportText.size();
        s.ReportText += kBlankLine + kClosing + kCrLf + kCrLf + kCrLf + kCrLf;
    }
    closeAll(ctx);
    return made;
}

int getUsrBkngs(ViewsContext& ctx) {
    struct Found {
        UserBooking booking;
        double made;  // the sort key, read once
    };
    std::vector<Found> found;
    const SharedState& s = ctx.shared;
    scanRecords(ctx, kBookingIn, [&](int r) {
        const BookingRecord& b = ctx.store.booking;
        if (b.LastName == s.KeyName && b.Initials == s.KeyInits)
            found.push_back({{static_cast<std::int16_t>(r), b.DateMade.str()}, numericValue(b.DateMade.str())});
        return true;
    });
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.made < b.made; });
    std::vector<UserBooking>& list = ctx.views.UserBookings;
    list.clear();
    for (Found& f : found) list.push_back(std::move(f.booking));
    return static_cast<int>(list.size());
}

void procEvnts(ViewsContext& ctx) {
    std::string& report = ctx.shared.ReportText;
    report += kBlankLine + kHeading + kCrLf + kBlankLine;

    const BookingRecord& b = ctx.store.booking;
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
            readEventRecord(ctx, r);
            events.push_back({r, numericValue(ctx.store.event.EventDate.str())});
            r = ctx.store.event.NextRec;
        }
        std::stable_sort(events.begin(), events.end(),
                         [](const Noted& x, const Noted& y) { return x.date < y.date; });
        for (const Noted& e : events) {
            readEventRecord(ctx, e.recordNo);
            report += eventLine(ctx);
        }
    } else if (b.FirstEventRec > 0) {
        readEventRecord(ctx, b.FirstEventRec);
        report += eventLine(ctx);
    }
    ctx.shared.ErrorProcName = "procEvnts.bas";
}

std::string eventReportHeading(const std::string& today) {
    return std::string(22, ' ') + "E V E N T   R E P O R T" + kCrLf + kCrLf + std::string(29, ' ') + today +
           kCrLf + kCrLf + kCrLf + kCrLf + kCrLf;
}
