// What SAVE checks before anything is written: the room number and the
// personal details, the requested time against the room's schedule, and
// whether the files can still take the records the save needs.
#include <cstdint>
#include <string>

#include "App.h"
#include "booking/Booking.h"
#include "booking/Reservation.h"
#include "booking/ScheduleSlots.h"
#include "store/Channels.h"
#include "store/DataLock.h"
#include "store/Errors.h"
#include "store/Scan.h"
#include "store/Text.h"

namespace {

// Whether a file still has a record that a 16-bit number reaches: room to
// append, or a free one. Reads through the file's shared buffer.
bool hasRoom(App& app, int readChannel) {
    readRecordAt(app, readChannel, static_cast<std::int16_t>(kMaxRecordNo));
    if (endOfFile(app, readChannel)) return true;
    return firstFreeRecord(app, readChannel) <= kMaxRecordNo;
}

// Refuses the save before anything is written when a record it needs
// would lie beyond what a 16-bit record number reaches.
bool capacityAllows(App& app) {
    bool room = hasRoom(app, kEventIn);
    if (room && newBookingDue(app)) room = hasRoom(app, kBookingIn);
    if (room && !app.booking.SchedFound) room = hasRoom(app, kScheduleIn);
    closeAll(app);
    if (!room) warnBox(app, kCapacityText);
    return room;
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
    // From here on another clerk cannot change what the save decides on:
    // the room's schedule is read, and the reservation written, under the lock.
    DataLock lock(app, DataLock::Mode::Exclusive);
    b.SchRoomNo = roomKey(f.txtRmNoBk.text());
    b.SchDate = f.txtDateBk.text();
    if (isBlank(b.SchRoomNo)) {
        warnBox(app, "Room No. is required.  Click on FIND");
        return;
    }
    if (!foundRoomStillFits(app)) {
        warnBox(app, "The room has been changed or deleted since it was found.  Click on FIND before SAVE");
        return;
    }

    // The room's schedule record for the date; without one the scan ends
    // one past the last record.
    const ScanStop stop = scanRecords(app, kScheduleIn, [&](int) {
        const RoomScheduleRecord& s = app.store.schedule;
        return !(s.RoomNo == b.SchRoomNo && s.SchedDate == b.SchDate);
    });
    b.SchedFound = !stop.pastEnd;
    // Without one, makeRes places a new record (freeSchdRec).
    app.shared.CurSchedRec = b.SchedFound ? static_cast<std::int16_t>(stop.recordNo) : 0;

    if (b.SchedFound) {
        splitSlots(app);
        // Only the flags decide; the requested run ends at its End slot.
        for (int i = 1; i <= kSlots; ++i) {
            const SlotRequest req = app.time.ReqSlot[slotIndex(i)];
            if (req == SlotRequest::End) break;
            if (req == SlotRequest::Booked && b.SlotFlag[slotIndex(i)] == kBookedFlag) {
                app.shared.MessageText = "REQUESTED TIME NOT AVAILABLE FOR THIS ROOM";
                f.txtComment.setText(app.shared.MessageText);
                return;
            }
        }
    }
    if (!capacityAllows(app)) return;
    makeRes(app);
}
