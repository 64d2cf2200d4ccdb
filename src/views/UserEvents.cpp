// USER EVENTS: every booking of one person, each with its events, on
// screen and on paper.
#include <algorithm>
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
// The closing line's end and the three empty lines after it.
const std::string kClosingEnd = "\r\n\r\n\r\n\r\n";
const std::string kEventIndent(11, ' ');
const std::string kTimesIndent(6, ' ');
// About what a booking of two events takes in the report.
constexpr std::size_t kBookingBytes = 400;

void appendBookingLine(std::string& out, const BookingRecord& b) {
    appendReportLine(out, {b.Initials.view(), " ", b.LastName.view(), " ", b.PhoneNo.view(), " ", b.Notes.view(), " ",
                           b.DateMade.view()});
}

void appendEventLine(std::string& out, const EventRecord& e) {
    const std::string end = zeroPadHour(e.EndTime.str());
    appendReportLine(out, {kEventIndent, e.EventDate.view(), kEventIndent, e.RoomNo.view(), kTimesIndent,
                           e.StartTime.view(), " - ", end});
}

// A booking of the person, as the scan read it.
struct UserBooking {
    std::int16_t recordNo = 0;
    BookingRecord record;
    double made = 0;  // numericValue of DateMade: the sort key, read once
};

// The person's bookings, ordered by DateMade (equal dates in file order).
std::vector<UserBooking> bookingsOfPerson(Context& ctx, const FixedText<15>& name, const FixedText<4>& inits) {
    std::vector<UserBooking> found;
    // Only the person's bookings are kept of the read.
    readEveryRecord<BookingRecord>(
        ctx, [&](std::size_t) { found.clear(); },
        [&](int recordNo, const BookingRecord& b) {
            if (b.LastName == name && b.Initials == inits)
                found.push_back({static_cast<std::int16_t>(recordNo), b, numericValue(b.DateMade.str())});
        });
    std::stable_sort(found.begin(), found.end(),
                     [](const UserBooking& a, const UserBooking& b) { return a.made < b.made; });
    return found;
}

// Record `r` as a read of it gives it: zero-filled past the end.
const EventRecord& eventAt(const std::vector<EventRecord>& events, std::int16_t r) {
    static const EventRecord pastEnd;
    return r >= 1 && static_cast<std::size_t>(r) <= events.size() ? events[static_cast<std::size_t>(r - 1)] : pastEnd;
}

// Appends the events block of `booking`.
void appendEventsBlock(std::string& out, const BookingRecord& booking, const std::vector<EventRecord>& events) {
    out += kBlankLine;
    out += kHeading;
    out += kCrLf;
    out += kBlankLine;
    const int n = booking.EventCount;
    const std::int16_t first = booking.FirstEventRec;
    if (n > 1) {
        struct Noted {
            const EventRecord* event;
            double date;
        };
        std::vector<Noted> chain;
        // A damaged chain ends at a link to no record rather than at a read
        // of record 0.
        std::int16_t r = first;
        for (int k = 0; k < n && r > 0; ++k) {
            const EventRecord& e = eventAt(events, r);
            chain.push_back({&e, numericValue(e.EventDate.str())});
            r = e.NextRec;
        }
        std::stable_sort(chain.begin(), chain.end(), [](const Noted& x, const Noted& y) { return x.date < y.date; });
        for (const Noted& e : chain) appendEventLine(out, *e.event);
    } else if (first > 0) {
        appendEventLine(out, eventAt(events, first));
    }
}

}  // namespace

UserReport userReport(Context& ctx, const FixedText<15>& name, const FixedText<4>& inits) {
    UserReport made;
    underLock(ctx, DataLock::Mode::Shared, [&] {
        made = UserReport{};  // a retry reads afresh
        const std::vector<UserBooking> bookings = bookingsOfPerson(ctx, name, inits);
        if (bookings.empty()) return;
        // EVENT.DAT in one read: a person may hold thousands of bookings,
        // and a read of each event on its own costs more than reading all.
        const std::vector<EventRecord> events = readAllRecords<EventRecord>(ctx);
        // Room for a booking of a few events, so that the text is not
        // copied as it grows: what is reserved and not used costs nothing.
        made.text.reserve(bookings.size() * kBookingBytes + events.size());
        for (const UserBooking& entry : bookings) {
            ++made.bookings;
            appendBookingLine(made.text, entry.record);
            appendEventsBlock(made.text, entry.record, events);
            made.shownLength = made.text.size();
            made.text += kBlankLine;
            made.text += kClosing;
            made.text += kClosingEnd;
        }
    });
    return made;
}

std::string eventReportHeading(const std::string& today) {
    return std::string(22, ' ') + "E V E N T   R E P O R T" + kCrLf + kCrLf + std::string(29, ' ') + today + kCrLf +
           kCrLf + kCrLf + kCrLf + kCrLf;
}
