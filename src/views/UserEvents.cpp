// USER EVENTS: every booking of one person, each with its events, on
// screen and on paper.
#include <algorithm>
#include <utility>
#include <vector>

#include "store/Channels.h"
#include "store/Context.h"
#include "store/Locked.h"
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
    return inReport(b.Initials.str() + " " + b.LastName.str() + " " + b.PhoneNo.str() + " " + b.Notes.str() + " " +
                    b.DateMade.str()) +
           kCrLf;
}

std::string eventLine(Context& ctx, const EventRecord& e) {
    return inReport(std::string(11, ' ') + e.EventDate.str() + std::string(11, ' ') + e.RoomNo.str() +
                    std::string(6, ' ') + e.StartTime.str() + " - " + fixEndTm(ctx, e.EndTime.str())) +
           kCrLf;
}

const EventRecord& readEventRecord(Context& ctx, std::int16_t recordNo) {
    ctx.store.IoOperationCode = kIoEvent;
    ctx.store.RecordNo = recordNo;
    readEvent(ctx, ctx.store.RecordNo);
    return ctx.store.event;
}

// A booking of the person and the date it was made.
struct UserBooking {
    std::int16_t recordNo = 0;
    std::string DateMade;
};

// The person's bookings, ordered by DateMade (equal dates in file order).
std::vector<UserBooking> getUsrBkngs(Context& ctx, const FixedText<15>& name, const FixedText<4>& inits) {
    struct Found {
        UserBooking booking;
        double made;  // the sort key, read once
    };
    std::vector<Found> found;
    scanRecords(ctx, kBookingIn, [&](int r) {
        const BookingRecord& b = ctx.store.booking;
        if (b.LastName == name && b.Initials == inits)
            found.push_back({{static_cast<std::int16_t>(r), b.DateMade.str()}, numericValue(b.DateMade.str())});
        return true;
    });
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.made < b.made; });
    std::vector<UserBooking> list;
    for (Found& f : found) list.push_back(std::move(f.booking));
    return list;
}

// The events block of `booking`, read through the read channel of
// EVENT.DAT, which the caller has opened.
std::string procEvnts(Context& ctx, const BookingRecord& booking) {
    std::string block = kBlankLine + kHeading + kCrLf + kBlankLine;
    const int n = booking.EventCount;
    const std::int16_t first = booking.FirstEventRec;
    if (n > 1) {
        struct Noted {
            std::int16_t recordNo;
            double date;
        };
        std::vector<Noted> events;
        // A damaged chain ends at a link to no record rather than at a read
        // of record 0.
        std::int16_t r = first;
        for (int k = 0; k < n && r > 0; ++k) {
            const EventRecord& e = readEventRecord(ctx, r);
            events.push_back({r, numericValue(e.EventDate.str())});
            r = e.NextRec;
        }
        std::stable_sort(events.begin(), events.end(), [](const Noted& x, const Noted& y) { return x.date < y.date; });
        for (const Noted& e : events) block += eventLine(ctx, readEventRecord(ctx, e.recordNo));
    } else if (first > 0) {
        block += eventLine(ctx, readEventRecord(ctx, first));
    }
    ctx.shared.ErrorProcName = "procEvnts.bas";
    return block;
}

}  // namespace

UserReport userReport(Context& ctx, const FixedText<15>& name, const FixedText<4>& inits) {
    UserReport made;
    underLock(ctx, DataLock::Mode::Shared, [&] {
        made = UserReport{};  // a retry reads afresh
        const std::vector<UserBooking> bookings = getUsrBkngs(ctx, name, inits);
        // Both files stay open for the whole report rather than being opened
        // again for each booking: one person may have thousands.
        ctx.store.IoOperationCode = kIoBooking;
        openFile(ctx, kBookingIn);
        ctx.store.IoOperationCode = kIoEvent;
        openFileAs(ctx, kEventIn, "EVENT.DAT", true);
        for (const UserBooking& entry : bookings) {
            ctx.store.IoOperationCode = kIoBooking;
            ctx.store.RecordNo = entry.recordNo;
            readBooking(ctx, ctx.store.RecordNo);
            ++made.bookings;
            made.text += bookingLine(ctx.store.booking);
            made.text += procEvnts(ctx, ctx.store.booking);
            made.shownLength = made.text.size();
            made.text += kBlankLine + kClosing + kCrLf + kCrLf + kCrLf + kCrLf;
        }
    });
    return made;
}

std::string eventReportHeading(const std::string& today) {
    return std::string(22, ' ') + "E V E N T   R E P O R T" + kCrLf + kCrLf + std::string(29, ' ') + today + kCrLf +
           kCrLf + kCrLf + kCrLf + kCrLf;
}
