// Reservation making: the event, booking and schedule records of a save
// and the links between them.
#include "booking/Reservation.h"

#include <string>

#include "App.h"
#include "booking/Booking.h"
#include "booking/ScheduleSlots.h"
#include "booking/UserName.h"
#include "platform/ErrorCodes.h"
#include "store/Channels.h"
#include "store/Errors.h"
#include "store/Numbers.h"
#include "store/SafetyCopy.h"
#include "store/Scan.h"
#include "store/Text.h"
#include "store/Transaction.h"
#include "time/Dates.h"
#include "time/TimeSlots.h"

namespace {

constexpr int kEventLimit = 995;
// Record numbers are 16-bit; from this record on each save warns, so that
// the files are looked after before saves are refused at 32,767.
constexpr int kCapacityWarningRec = 32000;

void noteNewRecord(App& app, int recordNo) {
    if (recordNo > app.booking.HighestNewRec) app.booking.HighestNewRec = recordNo;
}

}  // namespace

std::string roomKey(const std::string& text) { return padTo(upperCase(text), 10); }

std::int16_t recordNumber(App& app, int recordNo) {
    if (recordNo > kMaxRecordNo) {
        errHandler(app, [&] {
            platform::fail(platform::Problem::BadRecordNumber, "no record number left: " + std::to_string(recordNo));
        });
    }
    return static_cast<std::int16_t>(recordNo);
}

bool newBookingDue(App& app) {
    const Mkbkng& f = app.mkbkng;
    const BookingState& b = app.booking;
    if (f.txtContactBk.text() != b.LastContact) return true;
    return f.txtDateBk.text() == b.LastDate && roomKey(f.txtRmNoBk.text()) == b.LastRoom;
}

void makeRes(App& app) {
    Mkbkng& f = app.mkbkng;
    BookingState& b = app.booking;
    RoomScheduleRecord& s = app.store.schedule;
    app.shared.MessageText = "";
    f.txtComment.setText("");
    b.HighestNewRec = 0;

    // The records, their links and the take-back of an event over the
    // limit reach the files together.
    Transaction reservation(app);
    makeBookingRec(app);
    b.NewSlotCell = padTo(signedText(b.MadeBookingRec), 6);

    if (b.SchedFound) {
        for (int i = 1; i <= kSlots; ++i) {
            if (app.time.ReqSlot[slotIndex(i)] != SlotRequest::Booked) continue;
            b.SlotFlag[slotIndex(i)] = kBookedFlag;
            b.SlotCell[slotIndex(i)] = b.NewSlotCell;
        }
        joinSlots(app);
    } else {
        freeSchdRec(app);
        noteNewRecord(app, app.shared.CurSchedRec);
        s.RoomNo = b.SchRoomNo;
        s.SchedDate = b.SchDate;
        for (int i = 1; i <= kSlots; ++i) {
            const bool booked = app.time.ReqSlot[slotIndex(i)] == SlotRequest::Booked;
            b.SlotFlag[slotIndex(i)] = booked ? kBookedFlag : kFreeFlag;
            b.SlotCell[slotIndex(i)] = booked ? b.NewSlotCell : kFreeSlotData;
        }
        joinSlots(app);
    }
    writeRecordAt(app, kScheduleOut, app.shared.CurSchedRec);

    setEventBookingPntr(app);
    if (b.HighestNewRec >= kCapacityWarningRec) warnBox(app, kCapacityText);

    const bool tooMany = b.TooManyEvents;
    if (tooMany) {
        app.shared.MessageText = "TOO MANY EVENTS FOR THIS BOOKING.";
        delEvent(app);
        // Kept at the confirmation: the event is booked after all.
        if (!b.EventDeleted) app.shared.MessageText = "THE RESERVATION IS MADE, OVER THE EVENT LIMIT.";
        b.TooManyEvents = false;
        app.shared.SilentDelete = false;
    }
    reservation.commit();

    const std::string entry = userNameEntry(b.BkContact, b.BkInits);
    bool listed = false;
    for (int i = 0; i < f.comListNamesBk.count() && !listed; ++i) listed = f.comListNamesBk.item(i) == entry;
    if (!listed) f.comListNamesBk.add(entry);

    // After the take-back, so that the copy never holds an event taken back.
    copyToTmp(app);

    if (!tooMany) app.shared.MessageText = "THE RESERVATION IS MADE.";
    f.txtComment.setText(app.shared.MessageText);
    app.shared.BookingInProgress = false;
    app.shared.ErrorProcName = "makeRes.bas";
}

namespace {

// Whether the booking this run made last is still there to extend: another
// clerk may have deleted it, or events of it, since. Its count and last
// event are taken from the file.
bool madeBookingStands(App& app) {
    BookingState& b = app.booking;
    if (b.MadeBookingRec < 1) return false;
    readRecordAt(app, kBookingIn, b.MadeBookingRec);
    const BookingRecord& booking = app.store.booking;
    if (endOfFile(app, kBookingIn) || booking.isFree() || booking.LastName != b.BkContact ||
        booking.EventCount > kChainLimit)
        return false;
    std::int16_t r = booking.FirstEventRec;
    std::int16_t last = 0;
    for (int k = 1; k <= booking.EventCount; ++k) {
        if (r < 1) return false;
        readRecordAt(app, kEventIn, r);
        if (endOfFile(app, kEventIn) || app.store.event.EventSeq != k) return false;
        last = r;
        r = app.store.event.NextRec;
    }
    b.MadeEventCount = booking.EventCount;
    b.LastEventRec = last;
    return last != 0;
}

}  // namespace

void makeBookingRec(App& app) {
    Mkbkng& f = app.mkbkng;
    BookingState& b = app.booking;
    if (newBookingDue(app) || !madeBookingStands(app)) {
        newBookingRec(app);
    } else {
        // Deletions blank LastContact, so the current booking is the one
        // made last; keep the number it is extended under in step with it.
        app.shared.CurBookingRec = b.MadeBookingRec;
        makeEventRec(app);
    }
    app.shared.ErrorProcName = "makeBookingRec.bas";
    b.LastDate = f.txtDateBk.text();
    b.LastRoom = roomKey(f.txtRmNoBk.text());
    app.shared.BackupDue = true;
}

void newBookingRec(App& app) {
    Mkbkng& f = app.mkbkng;
    BookingState& b = app.booking;
    BookingRecord& booking = app.store.booking;
    std::int16_t& recordNo = app.store.RecordNo;
    app.shared.ErrorProcName = "newBookingRec.bas";
    b.LastContact = f.txtContactBk.text();
    b.MadeEventCount = 0;
    makeEventRec(app);

    recordNo = recordNumber(app, firstFreeRecord(app, kBookingIn));

    std::string year, month, day;
    formatDate(app, year, month, day);  // DateMade := today
    booking.LastName = b.BkContact;
    booking.Initials = f.txtInitsBk.text();
    booking.PhoneNo = b.BkPhone;
    booking.Notes = f.txtNotesBk.text();
    booking.FirstEventRec = b.NewEventRec;
    booking.EventCount = b.MadeEventCount;
    writeRecordAt(app, kBookingOut, recordNo);
    noteNewRecord(app, recordNo);

    app.shared.CurBookingRec = recordNo;
    b.MadeBookingRec = recordNo;
    closeAll(app);
}

void makeEventRec(App& app) {
    BookingState& b = app.booking;
    EventRecord& event = app.store.event;
    std::int16_t& eventNo = app.shared.CurEventRec;
    eventNo = recordNumber(app, firstFreeRecord(app, kEventIn));

    const std::string& start = app.mkbkng.comListTimeBk.text;
    event.RoomNo = b.EventRoomNo;
    event.EventDate = b.BkDate;
    event.StartAmPm = start.empty() ? std::string() : start.substr(start.size() - 1);
    setEvTimes(app);

    ++b.MadeEventCount;
    event.EventSeq = b.MadeEventCount;
    if (event.EventSeq > kEventLimit) {
        warnBox(app, "The application is limited to 1000 events per booking.");
        b.TooManyEvents = true;
    }
    writeRecordAt(app, kEventOut, eventNo);
    noteNewRecord(app, eventNo);

    b.NewEventRec = eventNo;
    app.shared.ErrorProcName = "makeEventRec.bas";
}

void freeSchdRec(App& app) {
    app.shared.ErrorProcName = "freeSchdRec.bas";
    app.shared.CurSchedRec = recordNumber(app, firstFreeRecord(app, kScheduleIn));
}

void setEventBookingPntr(App& app) {
    BookingState& b = app.booking;
    EventRecord& event = app.store.event;
    app.shared.ErrorProcName = "setEventBookingPntr.bas";
    const bool first = event.EventSeq == 1;
    const std::int16_t back = first ? b.MadeBookingRec : b.LastEventRec;

    readRecordAt(app, kEventIn, b.NewEventRec);
    event.PrevRec = back;
    event.SchedRec = app.shared.CurSchedRec;
    writeRecordAt(app, kEventOut, b.NewEventRec);
    b.LastEventRec = b.NewEventRec;

    if (!first) {
        readRecordAt(app, kEventIn, back);
        event.NextRec = b.NewEventRec;
        writeRecordAt(app, kEventOut, back);
    }

    readRecordAt(app, kBookingIn, app.shared.CurBookingRec);
    app.store.booking.EventCount = b.MadeEventCount;
    writeRecordAt(app, kBookingOut, app.shared.CurBookingRec);
}
