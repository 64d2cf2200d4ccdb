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
#include "time/TimeSlots.h"
#include "time/TimeState.h"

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
void makeBookingRec(Context& ctx, BookingState& b, TimeState& time, const BookingEntry& e, BookingOutcome& out);
void freeSchdRec(Context& ctx, BookingState& b);
void setEventBookingPntr(Context& ctx, BookingState& b);

}  // namespace

std::string roomKey(const std::string& text) { return padTo(upperCase(text), 10); }

bool newBookingDue(const BookingState& b, const BookingEntry& e) {
    if (e.contact != b.LastContact) return true;
    return e.date == b.LastDate && roomKey(e.roomNo) == b.LastRoom;
}

void makeRes(Context& ctx, BookingState& b, TimeState& time, const BookingEntry& entry, BookingOutcome& out) {
    RoomScheduleRecord& s = ctx.store.schedule;
    ctx.shared.MessageText = "";
    out.message = "";
    b.HighestNewRec = 0;

    // The records, their links and the take-back of an event over the
    // limit reach the files together.
    Transaction reservation(ctx, keptCopy(b));
    makeBookingRec(ctx, b, time, entry, out);
    b.NewSlotCell = padTo(signedText(b.MadeBookingRec), 6);

    if (b.SchedFound) {
        for (int i = 1; i <= kSlots; ++i) {
            if (time.ReqSlot[i] != SlotRequest::Booked) continue;
            b.SlotFlag[i] = kBookedFlag;
            b.SlotCell[i] = b.NewSlotCell;
        }
        joinSlots(ctx, b);
    } else {
        freeSchdRec(ctx, b);
        noteNewRecord(b, b.CurSchedRec);
        s.RoomNo = b.SchRoomNo;
        s.SchedDate = b.SchDate;
        for (int i = 1; i <= kSlots; ++i) {
            const bool booked = time.ReqSlot[i] == SlotRequest::Booked;
            b.SlotFlag[i] = booked ? kBookedFlag : kFreeFlag;
            b.SlotCell[i] = booked ? b.NewSlotCell : kFreeSlotData;
        }
        joinSlots(ctx, b);
    }
    writeRecordAt(ctx, kScheduleOut, b.CurSchedRec);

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
        b.SilentDelete = false;
    }
    reservation.commit();

    out.bookedName = userNameEntry(b.BkContact, b.BkInits);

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
    readRecordAt(ctx, kBookingIn, b.MadeBookingRec);
    const BookingRecord& booking = ctx.store.booking;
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
        readRecordAt(ctx, kEventIn, r);
        if (endOfFile(ctx, kEventIn) || ctx.store.event.EventSeq != k) return false;
        last = r;
        r = ctx.store.event.NextRec;
    }
    b.MadeEventCount = booking.EventCount;
    b.LastEventRec = last;
    return last != 0;
}

void newBookingRec(Context& ctx, BookingState& b, TimeState& time, const BookingEntry& e, BookingOutcome& out);
void makeEventRec(Context& ctx, BookingState& b, TimeState& time, const BookingEntry& e, BookingOutcome& out);

void makeBookingRec(Context& ctx, BookingState& b, TimeState& time, const BookingEntry& e, BookingOutcome& out) {
    if (newBookingDue(b, e) || !madeBookingStands(ctx, b)) {
        newBookingRec(ctx, b, time, e, out);
    } else {
        // Deletions blank LastContact, so the current booking is the one
        // made last; keep the number it is extended under in step with it.
        b.CurBookingRec = b.MadeBookingRec;
        makeEventRec(ctx, b, time, e, out);
    }
    b.LastDate = e.date;
    b.LastRoom = roomKey(e.roomNo);
    ctx.shared.BackupDue = true;
}

void newBookingRec(Context& ctx, BookingState& b, TimeState& time, const BookingEntry& e, BookingOutcome& out) {
    BookingRecord& booking = ctx.store.booking;
    std::int16_t& recordNo = ctx.store.RecordNo;
    b.LastContact = e.contact;
    b.MadeEventCount = 0;
    makeEventRec(ctx, b, time, e, out);

    recordNo = recordNumber(ctx, firstFreeRecord(ctx, kBookingIn));

    std::string year, month, day;
    formatDate(ctx, year, month, day);  // DateMade := today
    booking.LastName = b.BkContact;
    booking.Initials = e.inits;
    booking.PhoneNo = b.BkPhone;
    booking.Notes = e.notes;
    booking.FirstEventRec = b.NewEventRec;
    booking.EventCount = b.MadeEventCount;
    writeRecordAt(ctx, kBookingOut, recordNo);
    noteNewRecord(b, recordNo);

    b.CurBookingRec = recordNo;
    b.MadeBookingRec = recordNo;
    b.MadeBooking = booking;
    closeAll(ctx);
}

void makeEventRec(Context& ctx, BookingState& b, TimeState& time, const BookingEntry& e, BookingOutcome& out) {
    EventRecord& event = ctx.store.event;
    std::int16_t& eventNo = b.CurEventRec;
    eventNo = recordNumber(ctx, firstFreeRecord(ctx, kEventIn));

    const std::string& start = e.startTime;
    event.RoomNo = b.EventRoomNo;
    event.EventDate = b.BkDate;
    event.StartAmPm = start.empty() ? std::string() : start.substr(start.size() - 1);
    setEvTimes(time, event);

    ++b.MadeEventCount;
    event.EventSeq = b.MadeEventCount;
    if (event.EventSeq > kEventLimit) {
        if (!b.TakeBackAnswer) warn(ctx, out, "The application is limited to 1000 events per booking.");
        b.TooManyEvents = true;
    }
    writeRecordAt(ctx, kEventOut, eventNo);
    noteNewRecord(b, eventNo);

    b.NewEventRec = eventNo;
}

void freeSchdRec(Context& ctx, BookingState& b) {
    b.CurSchedRec = recordNumber(ctx, firstFreeRecord(ctx, kScheduleIn));
}

void setEventBookingPntr(Context& ctx, BookingState& b) {
    EventRecord& event = ctx.store.event;
    const bool first = event.EventSeq == 1;
    const std::int16_t back = first ? b.MadeBookingRec : b.LastEventRec;

    readRecordAt(ctx, kEventIn, b.NewEventRec);
    event.PrevRec = back;
    event.SchedRec = b.CurSchedRec;
    writeRecordAt(ctx, kEventOut, b.NewEventRec);
    b.LastEventRec = b.NewEventRec;

    if (!first) {
        readRecordAt(ctx, kEventIn, back);
        event.NextRec = b.NewEventRec;
        writeRecordAt(ctx, kEventOut, back);
    }

    readRecordAt(ctx, kBookingIn, b.CurBookingRec);
    ctx.store.booking.EventCount = b.MadeEventCount;
    writeRecordAt(ctx, kBookingOut, b.CurBookingRec);
}

}  // namespace
