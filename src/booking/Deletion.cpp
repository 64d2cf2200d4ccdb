// Event lookup and deletion: find the event by room, date and start time,
// check whose it is, unlink it from its booking's chain, free it (and the
// booking with its last event) and free its slots.
#include "booking/Booking.h"
#include "booking/BookingOutcome.h"
#include "booking/BookingState.h"
#include "store/Channels.h"
#include "store/Context.h"
#include "store/RecordIndex.h"
#include "store/Scan.h"
#include "store/Text.h"
#include "store/Transaction.h"

namespace {

// The event of the shared keys: EventFound, CurEventRec and its links.
void getEvnt(Context& ctx, BookingState& b);
// The deletion of the event getEvnt or delEventAt found.
void deleteFound(Context& ctx, BookingState& b, BookingOutcome& out);

constexpr const char* kChainBroken =
    "A fatal system error has occurred. Record Error Code 110 and contact Technical Support.";

void chainBroken(Context& ctx, BookingOutcome& out) { warn(ctx, out, kChainBroken); }

// From event r back along PrevRec to the event with EventSeq 1; r is then
// the owning booking's record number. Tells the fatal message and returns
// false when the chain is broken or too long.
bool walkBack(Context& ctx, std::int16_t& r, BookingOutcome& out) {
    for (int reads = 0; r >= 1 && reads < kChainLimit; ++reads) {
        readRecordAt(ctx, kEventIn, r);
        r = ctx.store.event.PrevRec;
        if (ctx.store.event.EventSeq == 1) {
            if (r >= 1) return true;
            break;
        }
    }
    chainBroken(ctx, out);
    return false;
}

bool ownedByKey(const Context& ctx) {
    return ctx.store.booking.LastName == ctx.shared.KeyName && ctx.store.booking.Initials == ctx.shared.KeyInits;
}

// Event `next` takes the deleted event's place after `prev`; every event
// behind it moves up one.
void closeGap(Context& ctx, std::int16_t next, std::int16_t prev, BookingOutcome& out) {
    EventRecord& event = ctx.store.event;
    readRecordAt(ctx, kEventIn, next);
    --event.EventSeq;
    event.PrevRec = prev;
    writeRecordAt(ctx, kEventOut, next);
    for (int steps = 0; event.NextRec != 0; ++steps) {
        if (steps >= kChainLimit) {
            chainBroken(ctx, out);
            return;
        }
        const std::int16_t m = event.NextRec;
        readRecordAt(ctx, kEventIn, m);
        --event.EventSeq;
        writeRecordAt(ctx, kEventOut, m);
    }
}

}  // namespace

BookingOutcome delEvent(Context& ctx, BookingState& b, const BookingEntry& e, bool confirmed) {
    BookingOutcome out;
    SharedState& s = ctx.shared;
    b.EventDeleted = false;
    if (!b.SilentDelete) {
        s.KeyRoomNo = upperCase(e.roomNo);
        s.KeyDate = e.date;
        s.KeyName = upperCase(e.contact);
        s.KeyInits = upperCase(e.inits);
        s.KeyStartTime = e.startTime;
        if (!confirmed) return out;
        if (s.KeyRoomNo.isBlank() || s.KeyDate.isBlank() || s.KeyName.isBlank() || s.KeyInits.isBlank() ||
            s.KeyStartTime.isBlank()) {
            out.focusContact = true;
            warn(ctx, out, "Enter Room#, Date, Name, Initials, and Start Time.");
            return out;
        }
    }

    underLockOver(ctx, DataLock::Mode::Exclusive, out, [&] {
        Transaction deletion(ctx, keptCopy(b));
        b.EventFound = false;
        getEvnt(ctx, b);
        if (!b.EventFound) {
            warn(ctx, out, "Event not found.");
            return;
        }
        deleteFound(ctx, b, out);
        deletion.commit();
        if (b.EventDeleted) showDeletion(ctx, b, out);
    });
    return out;
}

BookingOutcome delEventAt(Context& ctx, BookingState& b, std::int16_t recordNo) {
    BookingOutcome out;
    b.EventDeleted = false;
    Transaction deletion(ctx, keptCopy(b));
    readRecordAt(ctx, kEventIn, recordNo);
    const EventRecord& event = ctx.store.event;
    b.CurEventRec = recordNo;
    b.EventFound = true;
    b.DelPrevLink = event.PrevRec;
    b.DelNextLink = event.NextRec;
    b.DelSeqNo = event.EventSeq;
    deleteFound(ctx, b, out);
    deletion.commit();
    return out;
}

namespace {

void getEvnt(Context& ctx, BookingState& b) {
    const EventRecord& event = ctx.store.event;
    const SharedState& s = ctx.shared;
    // Free records have blank keys, which a complete key never equals.
    const ScanStop stop = findKeyed(ctx, kEventIn, eventKey(s.KeyRoomNo.str(), s.KeyDate.str(), s.KeyStartTime.str()));
    if (stop.pastEnd) return;
    b.CurEventRec = static_cast<std::int16_t>(stop.recordNo);
    b.EventFound = true;
    b.DelPrevLink = event.PrevRec;
    b.DelNextLink = event.NextRec;
    b.DelSeqNo = event.EventSeq;
}

void getBkng(Context& ctx, BookingState& b, BookingOutcome& out) {
    BookingRecord& booking = ctx.store.booking;
    b.ChainBroken = false;
    std::int16_t r = b.DelPrevLink;
    if (b.DelSeqNo == 1) {
        if (r < 1) {
            chainBroken(ctx, out);
            b.ChainBroken = true;
            return;
        }
        readRecordAt(ctx, kBookingIn, r);
        if (!ownedByKey(ctx)) return;
        --booking.EventCount;
        booking.FirstEventRec = b.DelNextLink;
        writeRecordAt(ctx, kBookingOut, r);
        b.CurBookingRec = r;
        return;
    }
    if (!walkBack(ctx, r, out)) {
        b.ChainBroken = true;
        return;
    }
    readRecordAt(ctx, kBookingIn, r);
    if (!ownedByKey(ctx)) return;
    --booking.EventCount;  // the first event stays, and with it FirstEventRec
    writeRecordAt(ctx, kBookingOut, r);
    b.CurBookingRec = r;
}

void clrEvent(Context& ctx, BookingState& b) {
    EventRecord& event = ctx.store.event;
    readRecordAt(ctx, kEventIn, b.CurEventRec);
    b.CurSchedRec = event.SchedRec;
    b.DelStartTime = event.StartTime.str();
    b.DelEndTime = event.EndTime.str();
    if (event.EventSeq == 1) b.LastContact = "";
    event.clear();
    writeRecordAt(ctx, kEventOut, b.CurEventRec);
}

void deleteEv(Context& ctx, BookingState& b, BookingOutcome& out) {
    const std::int16_t prev = b.DelPrevLink;
    const std::int16_t next = b.DelNextLink;
    if (!b.BookingCleared) {
        if (b.DelSeqNo != 1) {
            readRecordAt(ctx, kEventIn, prev);
            ctx.store.event.NextRec = next;
            writeRecordAt(ctx, kEventOut, prev);
        }
        // For the first event prev is the booking, whose FirstEventRec
        // getBkng has already moved on to next.
        if (next != 0) closeGap(ctx, next, prev, out);
    }
    clrEvent(ctx, b);
    b.LastContact = "";
}

void clrBkng(Context& ctx, BookingState& b) {
    BookingRecord& booking = ctx.store.booking;
    booking.clear();
    writeRecordAt(ctx, kBookingOut, b.CurBookingRec);
}

void deleteFound(Context& ctx, BookingState& b, BookingOutcome& out) {
    SharedState& s = ctx.shared;
    getBkng(ctx, b, out);
    if (b.ChainBroken) return;
    if (!ownedByKey(ctx)) {
        warn(ctx, out, "A booking for this name has not been found.");
        return;
    }
    if (ctx.store.booking.EventCount < 1) {
        clrBkng(ctx, b);
        b.BookingCleared = true;
    } else {
        b.BookingCleared = false;
    }
    deleteEv(ctx, b, out);
    updSchd(ctx, b);
    // Every deletion changes the files, not only one that frees a booking.
    s.BackupDue = true;
    b.EventDeleted = true;
}

}  // namespace
