// Reservation making: the event, booking and schedule records of a save
// and the links between them.
#include "booking/Reservation.h"

#include <string>

#include "booking/Booking.h"
#include "booking/BookingState.h"
#include "booking/ScheduleSlots.h"
#include "booking/UserName.h"
#include "platform/ErrorCodes.h"
#include "store/Channels.h"
#include "store/Context.h"
#include "store/Errors.h"
#include "store/Numbers.h"
#include "store/Scan.h"
#include "store/Text.h"
#include "store/Transaction.h"
#include "time/Dates.h"
#include "time/TimeRequest.h"

namespace {

constexpr int kEventLimit = 995;
// Record numbers are 16-bit; from this record on each save warns, so that
// the files are looked after before saves are refused at 32,767.
constexpr int kCapacityWarningRec = 32000;

void noteNewRecord(BookingState& b, int recordNo) {
    if (recordNo > b.HighestNewRec) b.HighestNewRec = recordNo;
}

// The number of a record to be written, as a scan returned it. Beyond what
// a 16-bit number holds it is a bad record number: reported, and the save
// abandoned, rather than written over the last record.
std::int16_t recordNumber(Context& ctx, int recordNo) {
    if (recordNo > kMaxRecordNo) {
        errHandler(ctx, [&] {
            platform::fail(platform::Problem::BadRecordNumber, "no record number left: " + std::to_string(recordNo));
        });
    }
    return static_cast<std::int16_t>(recordNo);
}

// The steps of makeRes.
void makeBookingRec(Context& ctx, BookingState& b, const TimeRequest& times, const BookingEntry& e,
                    BookingOutcome& out);
RoomScheduleRecord freeSchdRec(Context& ctx, BookingState& b);
void setEventBookingPntr(Context& ctx, BookingState& b);

}  // namespace

std::string roomKey(const std::string& text) { return padTo(upperCase(text), 10); }

bool newBookingDue(const BookingState& b, const BookingEntry& e) {
    if (e.contact != b.LastContact) return true;
    return e.date == b.LastDate && roomKey(e.roomNo) == b.LastRoom;
}

void makeRes(Context& ctx, BookingState& b, const TimeRequest& times, const BookingEntry& entry,
             RoomScheduleRecord schedule, BookingOutcome& out) {
    RoomScheduleRecord& s = schedule;
    ctx.shared.MessageText = "";
    out.message = "";
    b.HighestNewRec = 0;

    // The records, their links and the take-back of an event over the
    // limit reach the files together.
    Transaction reservation(ctx, keptCopy(b));
    makeBookingRec(ctx, b, times, entry, out);
    b.NewSlotCell = padTo(signedText(b.MadeBookingRec), 6);

    if (b.SchedFound) {
        for (int i = 1; i <= kSlots; ++i) {
            if (times.slots[i] != SlotRequest::Booked) continue;
            b.SlotFlag[i] = kBookedFlag;
            b.SlotCell[i] = b.NewSlotCell;
        }
        joinSlots(b, s);
    } else {
        s = freeSchdRec(ctx, b);
        noteNewRecord(b, b.CurSchedRec);
        s.RoomNo = roomKey(entry.roomNo);
        s.SchedDate = entry.date;
        for (int i = 1; i <= kSlots; ++i) {
            const bool booked = times.slots[i] == SlotRequest::Booked;
            b.SlotFlag[i] = booked ? kBookedFlag : kFreeFlag;
            b.SlotCell[i] = booked ? b.NewSlotCell : kFreeSlotData;
        }
        joinSlots(b, s);
    }
    writeRecordAt(ctx, b.CurSchedRec, s);

    setEventBookingPntr(ctx, b);
    // Shown on the first run of the save only, when a take-back runs it again.
    if (b.HighestNewRec >= kCapacityWarningRec && !b.TakeBackAnswer) warn(ctx, out, kCapacityText);

    const bool tooMany = b.TooManyEvents;
    if (tooMany) {
        // The take-back is confirmed with the lock given back, the save
        // undone, files and run state; the save then runs again with the answer.
        if (!b.TakeBackAnswer) throw TakeBackToConfirm{};
        ctx.shared.MessageText = "TOO MANY EVENTS FOR THIS BOOKING.";
        out.add(delEvent(ctx, b, entry, *b.TakeBackAnswer));
        // Kept at the confirmation: the event is booked after all.
        if (!b.EventDeleted) ctx.shared.MessageText = "THE RESERVATION IS MADE, OVER THE EVENT LIMIT.";
        b.TooManyEvents = false;
    }
    reservation.commit();

    out.bookedName = userNameEntry(entry.contact, entry.inits);

    if (!tooMany) ctx.shared.MessageText = "THE RESERVATION IS MADE.";
    out.message = ctx.shared.MessageText;
    b.BookingInProgress = false;
}

namespace {

// Whether the booking this run made last is still there to extend, its
// chain whole: another clerk may have deleted it, or events of it, since.
// Its count and last event are taken from the file.
bool madeBookingStands(Context& ctx, BookingState& b) {
    if (b.MadeBookingRec < 1) return false;
    const BookingRecord booking = readRecordAt<BookingRecord>(ctx, b.MadeBookingRec);
    // The record may have been freed and taken by another booking since,
    // even of the same last name: all of what this run wrote must match.
    const BookingRecord& made = b.MadeBooking;
    if (endOfFile(ctx, kBookingIn) || booking.isFree() || booking.LastName != made.LastName ||
        booking.Initials != made.Initials || booking.PhoneNo != made.PhoneNo || booking.DateMade != made.DateMade ||
        booking.EventCount > kChainLimit)
        return false;
    std::int16_t r = booking.FirstEventRec;
    std::int16_t last = 0;
    for (int k = 1; k <= booking.EventCount; ++k) {
        if (r < 1) return false;
        const EventRecord event = readRecordAt<EventRecord>(ctx, r);
        if (endOfFile(ctx, kEventIn) || event.EventSeq != k) return false;
        last = r;
        r = event.NextRec;
    }
    b.MadeEventCount = booking.EventCount;
    b.LastEventRec = last;
    return last != 0;
}

void newBookingRec(Context& ctx, BookingState& b, const TimeRequest& times, const BookingEntry& e, BookingOutcome& out);
void makeEventRec(Context& ctx, BookingState& b, const TimeRequest& times, const BookingEntry& e, BookingOutcome& out);

void makeBookingRec(Context& ctx, BookingState& b, const TimeRequest& times, const BookingEntry& e,
                    BookingOutcome& out) {
    if (newBookingDue(b, e) || !madeBookingStands(ctx, b)) {
        newBookingRec(ctx, b, times, e, out);
    } else {
        // Deletions blank LastContact, so the current booking is the one
        // made last; keep the number it is extended under in step with it.
        b.CurBookingRec = b.MadeBookingRec;
        makeEventRec(ctx, b, times, e, out);
    }
    b.LastDate = e.date;
    b.LastRoom = roomKey(e.roomNo);
    ctx.shared.BackupDue = true;
}

void newBookingRec(Context& ctx, BookingState& b, const TimeRequest& times, const BookingEntry& e,
                   BookingOutcome& out) {
    b.LastContact = e.contact;
    b.MadeEventCount = 0;
    makeEventRec(ctx, b, times, e, out);

    NumberedRecord<BookingRecord> free = firstFreeRecord<BookingRecord>(ctx);
    const std::int16_t recordNo = recordNumber(ctx, free.recordNo);
    BookingRecord& booking = free.record;

    std::string year, month, day;
    formatDate(ctx, year, month, day);
    booking.DateMade = year + month + day;
    booking.LastName = e.contact;
    booking.Initials = e.inits;
    booking.PhoneNo = e.phone;
    booking.Notes = e.notes;
    booking.FirstEventRec = b.NewEventRec;
    booking.EventCount = b.MadeEventCount;
    writeRecordAt(ctx, recordNo, booking);
    noteNewRecord(b, recordNo);

    b.CurBookingRec = recordNo;
    b.MadeBookingRec = recordNo;
    b.MadeBooking = booking;
    closeAll(ctx);
}

void makeEventRec(Context& ctx, BookingState& b, const TimeRequest& times, const BookingEntry& e, BookingOutcome& out) {
    NumberedRecord<EventRecord> free = firstFreeRecord<EventRecord>(ctx);
    std::int16_t& eventNo = b.CurEventRec;
    eventNo = recordNumber(ctx, free.recordNo);
    EventRecord& event = free.record;

    const std::string& start = e.startTime;
    event.RoomNo = b.EventRoomNo;
    event.EventDate = e.date;
    event.StartAmPm = start.empty() ? std::string() : start.substr(start.size() - 1);
    event.StartTime = times.startTime;
    event.EndTime = times.endTime;

    ++b.MadeEventCount;
    event.EventSeq = b.MadeEventCount;
    if (event.EventSeq > kEventLimit) {
        if (!b.TakeBackAnswer) warn(ctx, out, "The application is limited to 1000 events per booking.");
        b.TooManyEvents = true;
    }
    writeRecordAt(ctx, eventNo, event);
    noteNewRecord(b, eventNo);

    b.NewEventRec = eventNo;
}

RoomScheduleRecord freeSchdRec(Context& ctx, BookingState& b) {
    const NumberedRecord<RoomScheduleRecord> free = firstFreeRecord<RoomScheduleRecord>(ctx);
    b.CurSchedRec = recordNumber(ctx, free.recordNo);
    return free.record;
}

void setEventBookingPntr(Context& ctx, BookingState& b) {
    const bool first = b.MadeEventCount == 1;
    const std::int16_t back = first ? b.MadeBookingRec : b.LastEventRec;

    EventRecord event = readRecordAt<EventRecord>(ctx, b.NewEventRec);
    event.PrevRec = back;
    event.SchedRec = b.CurSchedRec;
    writeRecordAt(ctx, b.NewEventRec, event);
    b.LastEventRec = b.NewEventRec;

    if (!first) {
        EventRecord before = readRecordAt<EventRecord>(ctx, back);
        before.NextRec = b.NewEventRec;
        writeRecordAt(ctx, back, before);
    }

    BookingRecord booking = readRecordAt<BookingRecord>(ctx, b.CurBookingRec);
    booking.EventCount = b.MadeEventCount;
    writeRecordAt(ctx, b.CurBookingRec, booking);
}

}  // namespace
