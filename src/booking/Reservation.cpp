// Reservation making: the availability check, the event, booking and
// schedule records with their links, and freeing a deleted event's slots.
#include <string>

#include "App.h"
#include "booking/Booking.h"
#include "booking/UserName.h"
#include "rooms/RoomFiles.h"
#include "store/Channels.h"
#include "store/Errors.h"
#include "store/Numbers.h"
#include "store/SafetyCopy.h"
#include "time/Dates.h"
#include "time/TimeSlots.h"

namespace {

constexpr int kSlots = 48;
constexpr int kMidnightSlot = 47;  // the end slot of a booking that ends at midnight
constexpr int kEventLimit = 995;
constexpr const char* kFreeSlotCell = " 99999";
constexpr const char* kCapacityText = "The system is reaching capacity.  Contact Technical Support.";
// Record numbers are 16-bit; from this record on each save warns, so that
// the files are looked after before saves are refused at 32,767.
constexpr int kCapacityWarningRec = 32000;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

bool isBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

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
    return f.txtDateBk.text() == b.LastDate && upperCase(f.txtRmNoBk.text()) == b.LastRoom;
}

// Whether a file still has a record that a 16-bit number reaches: a free
// one, or room to append. Reads through the file's shared buffer.
template <typename Record>
bool hasRoom(App& app, int readChannel, std::int16_t ioCode, const Record& buffer,
             void (*read)(App&, std::int16_t)) {
    app.store.IoOperationCode = ioCode;
    openFile(app, readChannel);
    read(app, static_cast<std::int16_t>(kMaxRecordNo));
    if (endOfFile(app, readChannel)) return true;
    for (int r = 1; r <= kMaxRecordNo; ++r) {
        app.store.IoOperationCode = ioCode;
        read(app, static_cast<std::int16_t>(r));
        if (buffer.isFree()) return true;
    }
    return false;
}

// Refuses the save before anything is written when a record it needs
// would lie beyond what a 16-bit record number reaches.
bool capacityAllows(App& app) {
    bool room = hasRoom(app, kEventIn, kIoEvent, app.store.event, readEvent);
    if (room && newBookingDue(app)) room = hasRoom(app, kBookingIn, kIoBooking, app.store.booking, readBooking);
    if (room && !app.booking.SchedFound)
        room = hasRoom(app, kScheduleIn, kIoSchedule, app.store.schedule, readSchedule);
    closeAll(app);
    if (!room) warnBox(app, kCapacityText);
    return room;
}

// The slots an event held: from its start slot to the slot before its end.
// False when its times do not name a span.
bool eventSpan(const std::string& start, const std::string& end, int& first, int& endSlot) {
    first = slotOf(start);
    endSlot = slotOf(end);
    if (first < 1 || first >= kMidnightSlot) return false;
    // A booking to midnight ends at "12:00p", which reads as noon.
    if (endSlot <= first) endSlot = kMidnightSlot;
    return true;
}

}  // namespace

void saveBooking(App& app) {
    Mkbkng& f = app.mkbkng;
    BookingState& b = app.booking;
    app.shared.ErrorProcName = "saveBooking.bas";
    // Room numbers compare upper case over 10 blank-padded characters.
    if (padTo(upperCase(f.txtRmNoBk.text()), 10) != padTo(b.FoundRoomNo, 10)) {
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
    b.SchRoomNo = upperCase(f.txtRmNoBk.text());
    b.SchDate = f.txtDateBk.text();
    if (isBlank(b.SchRoomNo)) {
        warnBox(app, "Room No. is required.  Click on FIND");
        return;
    }

    // The room's schedule record for the date.
    b.SchedFound = false;
    std::int16_t& sched = app.shared.CurSchedRec;
    sched = 0;
    app.store.IoOperationCode = kIoSchedule;
    openFile(app, kScheduleIn);
    do {
        ++sched;
        app.store.IoOperationCode = kIoSchedule;
        readSchedule(app, sched);
        const RoomScheduleRecord& s = app.store.schedule;
        if (s.RoomNo == b.SchRoomNo && s.SchedDate == b.SchDate) b.SchedFound = true;
    } while (!b.SchedFound && !endOfFile(app, kScheduleIn) && sched < kMaxRecordNo);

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
    app.store.IoOperationCode = kIoSchedule;
    openFile(app, kScheduleOut);
    writeSchedule(app, app.shared.CurSchedRec);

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
    b.LastRoom = upperCase(f.txtRmNoBk.text());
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

    recordNo = 1;
    app.store.IoOperationCode = kIoBooking;
    openFile(app, kBookingIn);
    readBooking(app, recordNo);
    while (!endOfFile(app, kBookingIn) && booking.EventCount != 0 && recordNo < kMaxRecordNo) {
        ++recordNo;
        app.store.IoOperationCode = kIoBooking;
        readBooking(app, recordNo);
    }

    std::string year, month, day;
    formatDate(app, year, month, day);  // DateMade := today
    booking.LastName = b.BkContact;
    booking.Initials = f.txtInitsBk.text();
    booking.PhoneNo = b.BkPhone;
    booking.Notes = f.txtNotesBk.text();
    booking.FirstEventRec = b.NewEventRec;
    booking.EventCount = b.MadeEventCount;
    app.store.IoOperationCode = kIoBooking;
    openFile(app, kBookingOut);
    writeBooking(app, recordNo);
    noteNewRecord(app, recordNo);

    app.shared.CurBookingRec = recordNo;
    b.MadeBookingRec = recordNo;
    closeAll(app);
}

void makeEventRec(App& app) {
    BookingState& b = app.booking;
    EventRecord& event = app.store.event;
    std::int16_t& eventNo = app.shared.CurEventRec;
    eventNo = 0;
    app.store.IoOperationCode = kIoEvent;
    openFile(app, kEventIn);
    do {
        ++eventNo;
        app.store.IoOperationCode = kIoEvent;
        readEvent(app, eventNo);
    } while (!event.isFree() && !endOfFile(app, kEventIn) && eventNo < kMaxRecordNo);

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
    app.store.IoOperationCode = kIoEvent;
    openFile(app, kEventOut);
    writeEvent(app, eventNo);
    noteNewRecord(app, eventNo);

    b.NewEventRec = eventNo;
    app.shared.ErrorProcName = "makeEventRec.bas";
}

void freeSchdRec(App& app) {
    app.shared.ErrorProcName = "freeSchdRec.bas";
    openFile(app, kScheduleIn);
    for (int r = 1; r <= kMaxRecordNo; ++r) {
        app.store.IoOperationCode = kIoSchedule;
        readSchedule(app, static_cast<std::int16_t>(r));
        if (endOfFile(app, kScheduleIn)) break;
        if (app.store.schedule.isFree()) {
            app.shared.CurSchedRec = static_cast<std::int16_t>(r);
            break;
        }
    }
}

void setEventBookingPntr(App& app) {
    BookingState& b = app.booking;
    EventRecord& event = app.store.event;
    app.shared.ErrorProcName = "setEventBookingPntr.bas";
    const bool first = event.EventSeq == 1;
    const std::int16_t back = first ? b.MadeBookingRec : b.LastEventRec;

    app.store.IoOperationCode = kIoEvent;
    openFile(app, kEventIn);
    readEvent(app, b.NewEventRec);
    event.PrevRec = back;
    event.SchedRec = app.shared.CurSchedRec;
    openFile(app, kEventOut);
    writeEvent(app, b.NewEventRec);
    b.LastEventRec = b.NewEventRec;

    if (!first) {
        openFile(app, kEventIn);
        readEvent(app, back);
        event.NextRec = b.NewEventRec;
        openFile(app, kEventOut);
        writeEvent(app, back);
    }

    app.store.IoOperationCode = kIoBooking;
    openFile(app, kBookingIn);
    readBooking(app, app.shared.CurBookingRec);
    app.store.booking.EventCount = b.MadeEventCount;
    openFile(app, kBookingOut);
    writeBooking(app, app.shared.CurBookingRec);
}

void updSchd(App& app) {
    BookingState& b = app.booking;
    RoomScheduleRecord& s = app.store.schedule;
    const std::int16_t sched = app.shared.CurSchedRec;
    // A damaged event may name no schedule record; there is nothing to free.
    if (sched >= 1) {
        app.store.IoOperationCode = kIoSchedule;
        openFile(app, kScheduleIn);
        readSchedule(app, sched);
        if (!endOfFile(app, kScheduleIn)) {
            splitSlots(app);
            // Slot data name bookings, not events: a booking with two spans
            // in this room on this date keeps the other span's slots.
            int first = 1;
            int end = kSlots + 1;
            if (!eventSpan(b.DelStartTime, b.DelEndTime, first, end)) {
                first = 1;
                end = kSlots + 1;
            }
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
            app.store.IoOperationCode = kIoSchedule;
            openFile(app, kScheduleOut);
            writeSchedule(app, sched);
        }
    }
    if (app.shared.SilentDelete) return;
    app.shared.MessageText = b.TooManyEvents ? "The booking is not made." : "The event is deleted";
    app.mkbkng.txtComment.setText(app.shared.MessageText);
    app.shared.ErrorProcName = "updSchd.bas";
}
