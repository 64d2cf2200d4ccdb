// Reservation making: the availability check, the event, booking and
// schedule records with their links, and freeing a deleted event's slots.
#include <algorithm>
#include <string>

#include "App.h"
#include "booking/Booking.h"
#include "booking/UserName.h"
#include "store/Channels.h"
#include "store/Errors.h"
#include "store/Numbers.h"
#include "store/SafetyCopy.h"
#include "store/Scan.h"
#include "store/Text.h"
#include "time/Dates.h"
#include "time/TimeSlots.h"

namespace {

constexpr int kSlots = 48;
constexpr int kNoonSlot = 23;
constexpr int kMidnightSlot = 47;  // the end slot of a booking that ends at midnight
constexpr const char* kNoon = "12:00p";
constexpr int kEventLimit = 995;
constexpr const char* kFreeSlotCell = " 99999";
constexpr const char* kCapacityText = "The system is reaching capacity.  Contact Technical Support.";
// Record numbers are 16-bit; from this record on each save warns, so that
// the files are looked after before saves are refused at 32,767.
constexpr int kCapacityWarningRec = 32000;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Room numbers are kept and compared upper case over 10 blank-padded
// characters, however the number was typed.
std::string roomKey(const std::string& text) { return padTo(upperCase(text), 10); }

// A record number the scans returned, within what a 16-bit number holds.
std::int16_t recordNumber(int recordNo) { return static_cast<std::int16_t>(std::min(recordNo, kMaxRecordNo)); }

void noteNewRecord(App& app, int recordNo) {
    if (recordNo > app.booking.HighestNewRec) app.booking.HighestNewRec = recordNo;
}

// SlotFlags and SlotData of the schedule buffer into SlotFlag and SlotCell.
void splitSlots(App& app) {
    const RoomScheduleRecord& s = app.store.schedule;
    const std::string data = s.SlotData.str();
    for (int i = 1; i <= kSlots; ++i) {
        app.booking.SlotFlag[at(i)] = std::string(1, s.SlotFlags[at(i - 1)]);
        app.booking.SlotCell[at(i)] = data.substr(at(6 * (i - 1)), 6);
    }
}

void joinSlots(App& app) {
    std::string flags;
    std::string data;
    for (int i = 1; i <= kSlots; ++i) {
        flags += padTo(app.booking.SlotFlag[at(i)], 1);
        data += padTo(app.booking.SlotCell[at(i)], 6);
    }
    app.store.schedule.SlotFlags = flags;
    app.store.schedule.SlotData = data;
}

// The save extends the current booking only for the same last name on
// another date or in another room.
bool newBookingDue(App& app) {
    const Mkbkng& f = app.mkbkng;
    const BookingState& b = app.booking;
    if (f.txtContactBk.text() != b.LastContact) return true;
    return f.txtDateBk.text() == b.LastDate && roomKey(f.txtRmNoBk.text()) == b.LastRoom;
}

// Whether a file still has a record that a 16-bit number reaches: room to
// append, or a free one. Reads through the file's shared buffer.
bool hasRoom(App& app, int readChannel, std::int16_t ioCode, void (*read)(App&, std::int16_t)) {
    app.store.IoOperationCode = ioCode;
    openFile(app, readChannel);
    read(app, static_cast<std::int16_t>(kMaxRecordNo));
    if (endOfFile(app, readChannel)) return true;
    return firstFreeRecord(app, readChannel) <= kMaxRecordNo;
}

// Refuses the save before anything is written when a record it needs
// would lie beyond what a 16-bit record number reaches.
bool capacityAllows(App& app) {
    bool room = hasRoom(app, kEventIn, kIoEvent, readEvent);
    if (room && newBookingDue(app)) room = hasRoom(app, kBookingIn, kIoBooking, readBooking);
    if (room && !app.booking.SchedFound) room = hasRoom(app, kScheduleIn, kIoSchedule, readSchedule);
    closeAll(app);
    if (!room) warnBox(app, kCapacityText);
    return room;
}

// Whether another event of the booking that lost an event starts at noon
// in the same schedule record.
bool otherEventStartsAtNoon(App& app) {
    const std::int16_t bookingNo = app.shared.CurBookingRec;
    if (bookingNo < 1) return false;
    readRecordAt(app, kBookingIn, bookingNo);
    if (endOfFile(app, kBookingIn)) return false;
    const int count = app.store.booking.EventCount;
    std::int16_t r = app.store.booking.FirstEventRec;
    app.store.IoOperationCode = kIoEvent;
    openFile(app, kEventIn);
    for (int k = 0; k < count && k < kChainLimit && r >= 1; ++k) {
        app.store.IoOperationCode = kIoEvent;
        readEvent(app, r);
        if (endOfFile(app, kEventIn)) break;
        const EventRecord& e = app.store.event;
        if (e.SchedRec == app.shared.CurSchedRec && e.StartTime == kNoon) return true;
        r = e.NextRec;
    }
    return false;
}

// The slots the deleted event held, [first, end): from its start slot to
// the slot before its end; the whole day when its times name no span.
void deletedSpan(App& app, int& first, int& end) {
    const BookingState& b = app.booking;
    first = slotOf(b.DelStartTime);
    end = slotOf(b.DelEndTime);
    if (first < 1 || first >= kMidnightSlot) {
        first = 1;
        end = kSlots + 1;
        return;
    }
    // "12:00p" ends both a booking to noon and one to midnight. After an
    // afternoon start it is midnight. After a morning start it is midnight
    // when the booking holds the slot from noon and none of its other
    // events here starts at noon (no two events share a slot).
    if (end <= first) {
        end = kMidnightSlot;
    } else if (end == kNoonSlot && numericValue(b.SlotCell[at(kNoonSlot)]) == app.shared.CurBookingRec &&
               !otherEventStartsAtNoon(app)) {
        end = kMidnightSlot;
    }
}

}  // namespace

void saveBooking(App& app) {
    Mkbkng& f = app.mkbkng;
    BookingState& b = app.booking;
    app.shared.ErrorProcName = "saveBooking.bas";
    // Room numbers compare upper case over 10 blank-padded characters.
    if (roomKey(f.txtRmNoBk.text()) != padTo(b.FoundRoomNo, 10)) {
        warnBox(app, "Room No. has been changed or is invalid.  Click on FIND before SAVE");
        return;
    }
    b.BkDate = f.txtDateBk.text();
    b.BkPhone = f.txtPhoneNoBk.text();
    b.BkInits = f.txtInitsBk.text();
    b.BkContact = f.txtContactBk.text();
    // Blanks are no name: a booking under a blank name or initials could
    // never be deleted again.
    if (isBlank(b.BkContact) || isBlank(b.BkPhone) || isBlank(b.BkInits)) {
        warnBox(app, "Enter all personal details");
        f.setFocus(f.txtContactBk);
        return;
    }
    app.shared.MessageText = "";
    f.txtComment.setText("");
    b.SchRoomNo = roomKey(f.txtRmNoBk.text());
    b.SchDate = f.txtDateBk.text();
    if (isBlank(b.SchRoomNo)) {
        warnBox(app, "Room No. is required.  Click on FIND");
        return;
    }

    // The room's schedule record for the date; without one the scan ends
    // one past the last record.
    const ScanStop stop = scanRecords(app, kScheduleIn, [&](int) {
        const RoomScheduleRecord& s = app.store.schedule;
        return !(s.RoomNo == b.SchRoomNo && s.SchedDate == b.SchDate);
    });
    b.SchedFound = !stop.pastEnd;
    app.shared.CurSchedRec = recordNumber(stop.recordNo);

    if (b.SchedFound) {
        splitSlots(app);
        // Only the flags decide; the requested run ends at its "end" slot.
        for (int i = 1; i <= kSlots; ++i) {
            const std::string& req = app.time.ReqSlot[at(i)];
            if (req == "end") break;
            if (req == "X" && b.SlotFlag[at(i)] == "X") {
                app.shared.MessageText = "REQUESTED TIME NOT AVAILABLE FOR THIS ROOM";
                f.txtComment.setText(app.shared.MessageText);
                return;
            }
        }
    }
    if (!capacityAllows(app)) return;
    makeRes(app);
}

void makeRes(App& app) {
    Mkbkng& f = app.mkbkng;
    BookingState& b = app.booking;
    RoomScheduleRecord& s = app.store.schedule;
    app.shared.MessageText = "";
    f.txtComment.setText("");
    b.HighestNewRec = 0;

    makeBookingRec(app);
    b.NewSlotCell = padTo(signedText(b.MadeBookingRec), 6);

    if (b.SchedFound) {
        for (int i = 1; i <= kSlots; ++i) {
            if (app.time.ReqSlot[at(i)] != "X") continue;
            b.SlotFlag[at(i)] = "X";
            b.SlotCell[at(i)] = b.NewSlotCell;
        }
        joinSlots(app);
    } else {
        freeSchdRec(app);
        noteNewRecord(app, app.shared.CurSchedRec);
        s.RoomNo = b.SchRoomNo;
        s.SchedDate = b.SchDate;
        for (int i = 1; i <= kSlots; ++i) {
            const bool booked = app.time.ReqSlot[at(i)] == "X";
            b.SlotFlag[at(i)] = booked ? "X" : " ";
            b.SlotCell[at(i)] = booked ? b.NewSlotCell : kFreeSlotCell;
        }
        joinSlots(app);
    }
    writeRecordAt(app, kScheduleOut, app.shared.CurSchedRec);

    setEventBookingPntr(app);
    if (b.HighestNewRec >= kCapacityWarningRec) warnBox(app, kCapacityText);

    const std::string entry = userNameEntry(b.BkContact, b.BkInits);
    bool listed = false;
    for (int i = 0; i < f.comListNamesBk.count() && !listed; ++i) listed = f.comListNamesBk.item(i) == entry;
    if (!listed) f.comListNamesBk.add(entry);

    copyToTmp(app);

    if (b.TooManyEvents) {
        app.shared.MessageText = "TOO MANY EVENTS FOR THIS BOOKING.";
        delEvent(app);
        // Kept at the confirmation: the event is booked after all.
        if (!b.EventDeleted) app.shared.MessageText = "THE RESERVATION IS MADE, OVER THE EVENT LIMIT.";
        b.TooManyEvents = false;
        app.shared.SilentDelete = false;
    } else {
        app.shared.MessageText = "THE RESERVATION IS MADE.";
    }
    f.txtComment.setText(app.shared.MessageText);
    app.shared.BookingInProgress = false;
    app.shared.ErrorProcName = "makeRes.bas";
}

void makeBookingRec(App& app) {
    Mkbkng& f = app.mkbkng;
    BookingState& b = app.booking;
    if (newBookingDue(app)) {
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

    recordNo = recordNumber(firstFreeRecord(app, kBookingIn));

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
    eventNo = recordNumber(firstFreeRecord(app, kEventIn));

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
    // Without a free record CurSchedRec keeps the lookup's number, one past
    // the last record.
    scanRecords(app, kScheduleIn, [&](int r) {
        if (!app.store.schedule.isFree()) return true;
        app.shared.CurSchedRec = static_cast<std::int16_t>(r);
        return false;
    });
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

void updSchd(App& app) {
    BookingState& b = app.booking;
    RoomScheduleRecord& s = app.store.schedule;
    const std::int16_t sched = app.shared.CurSchedRec;
    // A damaged event may name no schedule record; there is nothing to free.
    if (sched >= 1) {
        readRecordAt(app, kScheduleIn, sched);
        if (!endOfFile(app, kScheduleIn)) {
            splitSlots(app);
            // Slot data name bookings, not events: a booking with two spans
            // in this room on this date keeps the other span's slots.
            int first = 0;
            int end = 0;
            deletedSpan(app, first, end);
            bool allFree = true;
            for (int i = 1; i <= kSlots; ++i) {
                std::string& cell = b.SlotCell[at(i)];
                if (i >= first && i < end && numericValue(cell) == app.shared.CurBookingRec) {
                    cell = kFreeSlotCell;
                    b.SlotFlag[at(i)] = " ";
                }
                if (cell != kFreeSlotCell) allFree = false;
            }
            if (allFree) {
                s.SchedDate = "";
                s.RoomNo = "";
            }
            joinSlots(app);
            writeRecordAt(app, kScheduleOut, sched);
        }
    }
    if (app.shared.SilentDelete) return;
    app.shared.MessageText = b.TooManyEvents ? "The booking is not made." : "The event is deleted";
    app.mkbkng.txtComment.setText(app.shared.MessageText);
    app.shared.ErrorProcName = "updSchd.bas";
}
