// Event lookup and deletion: find the event by room, date and start time,
// check whose it is, unlink it from its booking's chain, free it (and the
// booking with its last event) and free its slots.
#include "App.h"
#include "booking/Booking.h"
#include "store/Channels.h"
#include "store/DataLock.h"
#include "store/Errors.h"
#include "store/Scan.h"
#include "store/Text.h"
#include "store/Transaction.h"

namespace {

// The deletion of the event getEvnt or delEventAt found.
void deleteFound(App& app);

constexpr const char* kChainBroken =
    "A fatal system error has occurred. Record Error Code 110 and contact Technical Support.";

void chainBroken(App& app) { warnBox(app, kChainBroken); }

// From event r back along PrevRec to the event with EventSeq 1; r is then
// the owning booking's record number. Shows the fatal message and returns
// false when the chain is broken or too long.
bool walkBack(App& app, std::int16_t& r) {
    for (int reads = 0; r >= 1 && reads < kChainLimit; ++reads) {
        readRecordAt(app, kEventIn, r);
        r = app.store.event.PrevRec;
        if (app.store.event.EventSeq == 1) {
            if (r >= 1) return true;
            break;
        }
    }
    chainBroken(app);
    return false;
}

bool ownedByKey(const App& app) {
    return app.store.booking.LastName == app.shared.KeyName && app.store.booking.Initials == app.shared.KeyInits;
}

// Event `next` takes the deleted event's place after `prev`; every event
// behind it moves up one.
void closeGap(App& app, std::int16_t next, std::int16_t prev) {
    EventRecord& event = app.store.event;
    readRecordAt(app, kEventIn, next);
    --event.EventSeq;
    event.PrevRec = prev;
    writeRecordAt(app, kEventOut, next);
    for (int steps = 0; event.NextRec != 0; ++steps) {
        if (steps >= kChainLimit) {
            chainBroken(app);
            return;
        }
        const std::int16_t m = event.NextRec;
        readRecordAt(app, kEventIn, m);
        --event.EventSeq;
        writeRecordAt(app, kEventOut, m);
    }
}

}  // namespace

void delEvent(App& app) {
    Mkbkng& f = app.mkbkng;
    BookingState& b = app.booking;
    SharedState& s = app.shared;
    b.EventDeleted = false;
    if (!s.SilentDelete) {
        s.KeyRoomNo = upperCase(f.txtRmNoBk.text());
        s.KeyDate = f.txtDateBk.text();
        s.KeyName = upperCase(f.txtContactBk.text());
        s.KeyInits = upperCase(f.txtInitsBk.text());
        s.KeyStartTime = f.comListTimeBk.text;
        if (!app.dialogs.message("You are deleting an event", "CONFIRM DELETE", true)) return;
        if (s.KeyRoomNo.isBlank() || s.KeyDate.isBlank() || s.KeyName.isBlank() || s.KeyInits.isBlank() ||
            s.KeyStartTime.isBlank()) {
            f.setFocus(f.txtContactBk);
            warnBox(app, "Enter Room#, Date, Name, Initials, and Start Time.");
            return;
        }
    }

    DataLock lock(app, DataLock::Mode::Exclusive);
    Transaction deletion(app);
    b.EventFound = false;
    getEvnt(app);
    if (!b.EventFound) {
        warnBox(app, "Event not found.");
        return;
    }
    deleteFound(app);
    deletion.commit();
    if (b.EventDeleted) showDeletion(app);
}

void delEventAt(App& app, std::int16_t recordNo) {
    BookingState& b = app.booking;
    b.EventDeleted = false;
    Transaction deletion(app);
    readRecordAt(app, kEventIn, recordNo);
    const EventRecord& event = app.store.event;
    app.shared.CurEventRec = recordNo;
    b.EventFound = true;
    b.DelPrevLink = event.PrevRec;
    b.DelNextLink = event.NextRec;
    b.DelSeqNo = event.EventSeq;
    deleteFound(app);
    deletion.commit();
}

void getEvnt(App& app) {
    BookingState& b = app.booking;
    const EventRecord& event = app.store.event;
    // Free records have blank keys, which a complete key never equals.
    scanRecords(app, kEventIn, [&](int r) {
        if (!(event.RoomNo == app.shared.KeyRoomNo && event.EventDate == app.shared.KeyDate &&
              event.StartTime == app.shared.KeyStartTime)) {
            app.shared.ErrorProcName = "getEvnt.bas";
            return true;
        }
        app.shared.CurEventRec = static_cast<std::int16_t>(r);
        b.EventFound = true;
        b.DelPrevLink = event.PrevRec;
        b.DelNextLink = event.NextRec;
        b.DelSeqNo = event.EventSeq;
        return false;
    });
}

void getBkng(App& app) {
    BookingState& b = app.booking;
    BookingRecord& booking = app.store.booking;
    app.shared.ErrorProcName = "getBkng.bas";
    b.ChainBroken = false;
    std::int16_t r = b.DelPrevLink;
    if (b.DelSeqNo == 1) {
        if (r < 1) {
            chainBroken(app);
            b.ChainBroken = true;
            return;
        }
        readRecordAt(app, kBookingIn, r);
        if (!ownedByKey(app)) return;
        --booking.EventCount;
        booking.FirstEventRec = b.DelNextLink;
        writeRecordAt(app, kBookingOut, r);
        app.shared.CurBookingRec = r;
        return;
    }
    if (!walkBack(app, r)) {
        b.ChainBroken = true;
        return;
    }
    readRecordAt(app, kBookingIn, r);
    if (!ownedByKey(app)) return;
    --booking.EventCount;  // the first event stays, and with it FirstEventRec
    writeRecordAt(app, kBookingOut, r);
    app.shared.CurBookingRec = r;
}

void deleteEv(App& app) {
    BookingState& b = app.booking;
    app.shared.ErrorProcName = "deleteEv.bas";
    const std::int16_t prev = b.DelPrevLink;
    const std::int16_t next = b.DelNextLink;
    if (!b.BookingCleared) {
        if (b.DelSeqNo != 1) {
            readRecordAt(app, kEventIn, prev);
            app.store.event.NextRec = next;
            writeRecordAt(app, kEventOut, prev);
        }
        // For the first event prev is the booking, whose FirstEventRec
        // getBkng has already moved on to next.
        if (next != 0) closeGap(app, next, prev);
    }
    clrEvent(app);
    b.LastContact = "";
}

void clrEvent(App& app) {
    BookingState& b = app.booking;
    EventRecord& event = app.store.event;
    app.shared.ErrorProcName = "clrEvent.bas";
    readRecordAt(app, kEventIn, app.shared.CurEventRec);
    app.shared.CurSchedRec = event.SchedRec;
    b.DelStartTime = event.StartTime.str();
    b.DelEndTime = event.EndTime.str();
    if (event.EventSeq == 1) b.LastContact = "";
    event.clear();
    writeRecordAt(app, kEventOut, app.shared.CurEventRec);
}

void clrBkng(App& app) {
    BookingRecord& booking = app.store.booking;
    app.shared.ErrorProcName = "clrBkng.bas";
    booking.clear();
    writeRecordAt(app, kBookingOut, app.shared.CurBookingRec);
}

bool getBkRec(App& app) {
    std::int16_t r = app.store.event.PrevRec;
    if (app.store.event.EventSeq != 1) {
        if (!walkBack(app, r)) {
            closeAll(app);
            return false;
        }
    } else if (r < 1) {
        chainBroken(app);
        closeAll(app);
        return false;
    }
    readRecordAt(app, kBookingIn, r);
    app.shared.ErrorProcName = "getBkRec.bas";
    return true;
}

namespace {

void deleteFound(App& app) {
    BookingState& b = app.booking;
    SharedState& s = app.shared;
    getBkng(app);
    if (b.ChainBroken) return;
    if (!ownedByKey(app)) {
        warnBox(app, "A booking for this name has not been found.");
        return;
    }
    if (app.store.booking.EventCount < 1) {
        clrBkng(app);
        b.BookingCleared = true;
    } else {
        b.BookingCleared = false;
    }
    deleteEv(app);
    updSchd(app);
    // Every deletion changes the files, not only one that frees a booking.
    s.BackupDue = true;
    b.EventDeleted = true;
    s.ErrorProcName = "delEvent.bas";
}

}  // namespace
