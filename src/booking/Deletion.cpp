// Event lookup and deletion: find the event by room, date and start time,
// check whose it is, unlink it from its booking's chain, free it (and the
// booking with its last event) and free its slots.
#include <optional>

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

// The event of the key: EventFound, CurEventRec and its links.
void getEvnt(Context& ctx, BookingState& b, const EventKey& key);
// The deletion of the event getEvnt or delEventAt found.
void deleteFound(Context& ctx, BookingState& b, const EventKey& key, BookingOutcome& out);

constexpr const char* kChainBroken =
    "A fatal system error has occurred. Record Error Code 110 and contact Technical Support.";

void chainBroken(Context& ctx, BookingOutcome& out) { warn(ctx, out, kChainBroken); }

// From event r back along PrevRec to the event with EventSeq 1; r is then
// the owning booking's record number. Tells the fatal message and returns
// false when the chain is broken or too long.
bool walkBack(Context& ctx, std::int16_t& r, BookingOutcome& out) {
    for (int reads = 0; r >= 1 && reads < kChainLimit; ++reads) {
        const EventRecord event = readRecordAt<EventRecord>(ctx, r);
        r = event.PrevRec;
        if (event.EventSeq == 1) {
            if (r >= 1) return true;
            break;
        }
    }
    chainBroken(ctx, out);
    return false;
}

bool ownedByKey(const EventKey& key, const BookingRecord& booking) {
    return booking.LastName == key.lastName && booking.Initials == key.initials;
}

bool incomplete(const EventKey& key) {
    return key.roomNo.isBlank() || key.date.isBlank() || key.lastName.isBlank() || key.initials.isBlank() ||
           key.startTime.isBlank();
}

// Event `next` takes the deleted event's place after `prev`; every event
// behind it moves up one.
void closeGap(Context& ctx, std::int16_t next, std::int16_t prev, BookingOutcome& out) {
    EventRecord event = readRecordAt<EventRecord>(ctx, next);
    --event.EventSeq;
    event.PrevRec = prev;
    writeRecordAt(ctx, next, event);
    for (int steps = 0; event.NextRec != 0; ++steps) {
        if (steps >= kChainLimit) {
            chainBroken(ctx, out);
            return;
        }
        const std::int16_t m = event.NextRec;
        event = readRecordAt<EventRecord>(ctx, m);
        --event.EventSeq;
        writeRecordAt(ctx, m, event);
    }
}

}  // namespace

BookingOutcome delEvent(Context& ctx, BookingState& b, const BookingEntry& e, bool confirmed) {
    BookingOutcome out;
    b.EventDeleted = false;
    if (!confirmed) return out;
    EventKey key;
    key.roomNo = upperCase(e.roomNo);
    key.date = e.date;
    key.startTime = e.startTime;
    key.lastName = upperCase(e.contact);
    key.initials = upperCase(e.inits);
    if (incomplete(key)) {
        out.focusContact = true;
        warn(ctx, out, "Enter Room#, Date, Name, Initials, and Start Time.");
        return out;
    }

    underLockOver(ctx, DataLock::Mode::Exclusive, out, [&] {
        Transaction deletion(ctx, keptCopy(b));
        b.EventFound = false;
        getEvnt(ctx, b, key);
        if (!b.EventFound) {
            warn(ctx, out, "Event not found.");
            return;
        }
        deleteFound(ctx, b, key, out);
        deletion.commit();
        if (b.EventDeleted) showDeletion(ctx, b, out);
    });
    return out;
}

BookingOutcome delEventAt(Context& ctx, BookingState& b, std::int16_t recordNo, const EventKey& key) {
    BookingOutcome out;
    b.EventDeleted = false;
    Transaction deletion(ctx, keptCopy(b));
    const EventRecord event = readRecordAt<EventRecord>(ctx, recordNo);
    b.CurEventRec = recordNo;
    b.EventFound = true;
    b.DelPrevLink = event.PrevRec;
    b.DelNextLink = event.NextRec;
    b.DelSeqNo = event.EventSeq;
    deleteFound(ctx, b, key, out);
    deletion.commit();
    return out;
}

namespace {

void getEvnt(Context& ctx, BookingState& b, const EventKey& key) {
    // Free records have blank keys, which a complete key never equals.
    const auto stop = findKeyed<EventRecord>(ctx, eventKey(key.roomNo.str(), key.date.str(), key.startTime.str()));
    const EventRecord& event = stop.record;
    if (stop.pastEnd) return;
    b.CurEventRec = static_cast<std::int16_t>(stop.recordNo);
    b.EventFound = true;
    b.DelPrevLink = event.PrevRec;
    b.DelNextLink = event.NextRec;
    b.DelSeqNo = event.EventSeq;
}

// The booking the found event leads back to, as read, one event fewer when
// it is the key's; nothing when the chain is broken.
std::optional<BookingRecord> getBkng(Context& ctx, BookingState& b, const EventKey& key, BookingOutcome& out) {
    b.ChainBroken = false;
    std::int16_t r = b.DelPrevLink;
    if (b.DelSeqNo == 1) {
        if (r < 1) {
            chainBroken(ctx, out);
            b.ChainBroken = true;
            return std::nullopt;
        }
        BookingRecord booking = readRecordAt<BookingRecord>(ctx, r);
        if (!ownedByKey(key, booking)) return booking;
        --booking.EventCount;
        booking.FirstEventRec = b.DelNextLink;
        writeRecordAt(ctx, r, booking);
        b.CurBookingRec = r;
        return booking;
    }
    if (!walkBack(ctx, r, out)) {
        b.ChainBroken = true;
        return std::nullopt;
    }
    BookingRecord booking = readRecordAt<BookingRecord>(ctx, r);
    if (!ownedByKey(key, booking)) return booking;
    --booking.EventCount;  // the first event stays, and with it FirstEventRec
    writeRecordAt(ctx, r, booking);
    b.CurBookingRec = r;
    return booking;
}

void clrEvent(Context& ctx, BookingState& b) {
    EventRecord event = readRecordAt<EventRecord>(ctx, b.CurEventRec);
    b.CurSchedRec = event.SchedRec;
    b.DelStartTime = event.StartTime.str();
    b.DelEndTime = event.EndTime.str();
    if (event.EventSeq == 1) b.LastContact = "";
    event.clear();
    writeRecordAt(ctx, b.CurEventRec, event);
}

void deleteEv(Context& ctx, BookingState& b, BookingOutcome& out) {
    const std::int16_t prev = b.DelPrevLink;
    const std::int16_t next = b.DelNextLink;
    if (!b.BookingCleared) {
        if (b.DelSeqNo != 1) {
            EventRecord before = readRecordAt<EventRecord>(ctx, prev);
            before.NextRec = next;
            writeRecordAt(ctx, prev, before);
        }
        // For the first event prev is the booking, whose FirstEventRec
        // getBkng has already moved on to next.
        if (next != 0) closeGap(ctx, next, prev, out);
    }
    clrEvent(ctx, b);
    b.LastContact = "";
}

void clrBkng(Context& ctx, BookingState& b, BookingRecord booking) {
    booking.clear();
    writeRecordAt(ctx, b.CurBookingRec, booking);
}

void deleteFound(Context& ctx, BookingState& b, const EventKey& key, BookingOutcome& out) {
    SharedState& s = ctx.shared;
    const std::optional<BookingRecord> booking = getBkng(ctx, b, key, out);
    if (!booking) return;
    if (!ownedByKey(key, *booking)) {
        warn(ctx, out, "A booking for this name has not been found.");
        return;
    }
    if (booking->EventCount < 1) {
        clrBkng(ctx, b, *booking);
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
