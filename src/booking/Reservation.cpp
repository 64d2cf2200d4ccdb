// Reservation making: the event, booking and schedule records of a save
// and the links between them.
#include "booking/Reservation.h"

#include <optional>
#include <string>

#include "booking/Booking.h"
#include "booking/BookingState.h"
#include "booking/ReservationPlan.h"
#include "booking/UserName.h"
#include "platform/ErrorCodes.h"
#include "store/Channels.h"
#include "store/Context.h"
#include "store/Errors.h"
#include "store/Scan.h"
#include "store/Text.h"
#include "store/Transaction.h"
#include "time/Dates.h"
#include "time/TimeRequest.h"

namespace {

// The number of a record to be written, as a scan returned it. Beyond what
// a 16-bit number holds it is a bad record number: reported, and the save
// abandoned, rather than written over the last record.
template <typename Record>
NumberedRecord<Record> numberedForWrite(Context& ctx, NumberedRecord<Record> free) {
    if (free.recordNo > kMaxRecordNo) {
        errHandler(ctx, [&] {
            platform::fail(platform::Problem::BadRecordNumber,
                           "no record number left: " + std::to_string(free.recordNo));
        });
    }
    return free;
}

// The booking this run made last, when it is still there to extend, its
// chain whole: another clerk may have deleted it, or events of it, since.
std::optional<StandingBooking> madeBookingStands(Context& ctx, const BookingState& b);

// What the reservation is made from, read under the save's lock.
ReservationOnFile readForReservation(Context& ctx, const BookingState& b, const BookingEntry& entry,
                                     const NumberedRecord<RoomScheduleRecord>& found) {
    ReservationOnFile read;
    if (!newBookingDue(b, entry)) read.standing = madeBookingStands(ctx, b);
    read.freeEvent = numberedForWrite(ctx, firstFreeRecord<EventRecord>(ctx));
    if (!read.standing) read.freeBooking = numberedForWrite(ctx, firstFreeRecord<BookingRecord>(ctx));
    read.schedule = b.scheduleFound ? found : numberedForWrite(ctx, firstFreeRecord<RoomScheduleRecord>(ctx));
    std::string year, month, day;
    formatDate(ctx, year, month, day);
    read.today = year + month + day;
    return read;
}

}  // namespace

std::string roomKey(const std::string& text) { return padTo(upperCase(text), 10); }

bool newBookingDue(const BookingState& b, const BookingEntry& e) {
    if (e.contact != b.lastContact) return true;
    return e.date == b.lastDate && roomKey(e.roomNo) == b.lastRoom;
}

void makeReservation(Context& ctx, BookingState& b, const TimeRequest& times, const BookingEntry& entry,
                     const NumberedRecord<RoomScheduleRecord>& schedule, BookingOutcome& out) {
    out.message = "";

    // The records, their links and the take-back of an event over the
    // limit reach the files together.
    Transaction reservation(ctx, keptCopy(b));
    const ReservationPlan plan = planReservation(b, readForReservation(ctx, b, entry, schedule), times, entry);
    for (const std::string& warning : plan.warnings) warn(ctx, out, warning);
    apply(plan.writes, reservation);
    b = plan.after;
    ctx.shared.backupDue = true;

    const bool tooMany = b.tooManyEvents;
    if (tooMany) {
        // The take-back is confirmed with the lock given back, the save
        // undone, files and run state; the save then runs again with the answer.
        if (!b.takeBackAnswer) {
            reservation.abandon();
            out.confirmTakeBack = true;
            return;
        }
        out.add(deleteEvent(ctx, b, entry, *b.takeBackAnswer));
        // Kept at the confirmation: the event is booked after all.
        if (!b.eventDeleted) out.message = "THE RESERVATION IS MADE, OVER THE EVENT LIMIT.";
        b.tooManyEvents = false;
    }
    reservation.commit();

    out.bookedName = userNameEntry(entry.contact, entry.inits);

    if (!tooMany) out.message = "THE RESERVATION IS MADE.";
    b.bookingInProgress = false;
}

namespace {

std::optional<StandingBooking> madeBookingStands(Context& ctx, const BookingState& b) {
    if (b.madeBookingRec < 1) return std::nullopt;
    StandingBooking standing;
    const BookingRecord& booking = standing.booking = readRecordAt<BookingRecord>(ctx, b.madeBookingRec);
    // The record may have been freed and taken by another booking since,
    // even of the same last name: all of what this run wrote must match.
    const BookingRecord& made = b.madeBooking;
    if (endOfFile(ctx, kBookingIn) || booking.isFree() || booking.LastName != made.LastName ||
        booking.Initials != made.Initials || booking.PhoneNo != made.PhoneNo || booking.DateMade != made.DateMade ||
        booking.EventCount > kChainLimit)
        return std::nullopt;
    std::int16_t r = booking.FirstEventRec;
    for (int k = 1; k <= booking.EventCount; ++k) {
        if (r < 1) return std::nullopt;
        const EventRecord event = readRecordAt<EventRecord>(ctx, r);
        if (endOfFile(ctx, kEventIn) || event.EventSeq != k) return std::nullopt;
        standing.lastEventRec = r;
        standing.lastEvent = event;
        r = event.NextRec;
    }
    if (standing.lastEventRec == 0) return std::nullopt;
    return standing;
}

}  // namespace
