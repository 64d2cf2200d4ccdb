// What SAVE checks before anything is written: the room number and the
// personal details, the requested time against the room's schedule, and
// whether the files can still take the records the save needs.
#include <cstdint>
#include <string>

#include "booking/Booking.h"
#include "booking/BookingState.h"
#include "booking/Reservation.h"
#include "booking/ScheduleSlots.h"
#include "store/Channels.h"
#include "store/Context.h"
#include "store/RecordIndex.h"
#include "store/SafetyCopy.h"
#include "store/Scan.h"
#include "store/Text.h"
#include "time/TimeRequest.h"

namespace {

// Whether a file still has a record that a 16-bit number reaches: room to
// append, or a free one.
template <typename Record>
bool hasRoom(Context& ctx) {
    readRecordAt<Record>(ctx, static_cast<std::int16_t>(kMaxRecordNo));
    if (endOfFile(ctx, RecordChannels<Record>::kIn)) return true;
    return firstFreeRecord<Record>(ctx).recordNo <= kMaxRecordNo;
}

// Refuses the save before anything is written when a record it needs
// would lie beyond what a 16-bit record number reaches.
bool capacityAllows(Context& ctx, BookingState& b, const BookingEntry& e, BookingOutcome& out) {
    bool room = hasRoom<EventRecord>(ctx);
    if (room && newBookingDue(b, e)) room = hasRoom<BookingRecord>(ctx);
    if (room && !b.scheduleFound) room = hasRoom<RoomScheduleRecord>(ctx);
    closeAll(ctx);
    if (!room) warn(ctx, out, kCapacityText);
    return room;
}

// The part of SAVE under the lock: the room and its schedule read anew, then
// the reservation made.
void lockedSave(Context& ctx, BookingState& b, const TimeRequest& times, const BookingEntry& e, BookingOutcome& out) {
    const std::string roomNo = roomKey(e.roomNo);
    if (isBlank(roomNo)) {
        warn(ctx, out, "Room No. is required.  Click on FIND");
        return;
    }
    if (!foundRoomStillFits(ctx, b, e)) {
        warn(ctx, out, "The room has been changed or deleted since it was found.  Click on FIND before SAVE");
        return;
    }

    // The room's schedule record for the date; without one the scan ends
    // one past the last record.
    const auto stop = findKeyed<RoomScheduleRecord>(ctx, scheduleKey(roomNo, e.date));
    b.scheduleFound = !stop.pastEnd;
    // Without one, makeReservation places a new record (takeFreeScheduleRecord).
    b.currentScheduleRec = b.scheduleFound ? static_cast<std::int16_t>(stop.recordNo) : 0;

    if (b.scheduleFound) {
        splitSlots(stop.record, b.slotFlags, b.slotCells);
        // Only the flags decide; the requested run ends at its End slot.
        for (int i = 1; i <= kSlots; ++i) {
            const SlotRequest req = times.slots[i];
            if (req == SlotRequest::End) break;
            if (req == SlotRequest::Booked && b.slotFlags[i] == kBookedFlag) {
                out.message = "REQUESTED TIME NOT AVAILABLE FOR THIS ROOM";
                return;
            }
        }
    }
    if (!capacityAllows(ctx, b, e, out)) return;
    makeReservation(ctx, b, times, e, {stop.recordNo, stop.record}, out);
    out.made = !out.confirmTakeBack;
}

}  // namespace

// The reservation is in the files whatever becomes of its safety copy, made
// after the lock of the save is given back (so that a retry of the copy
// never books again). A copy that fails is told for what it is, and the
// save still ends as made.
void copyReservation(Context& ctx) {
    try {
        updateSafetyCopy(ctx, kCopyNotMade);
    } catch (const platform::AbandonAction& abandoned) {
        // Told already; the booking screen stays with the reservation made.
        // Giving up the wait for another clerk ends the action as anywhere.
        if (abandoned.then != platform::AbandonAction::Then::OpeningScreen) throw;
    }
}

BookingOutcome saveBooking(Context& ctx, BookingState& b, const TimeRequest& times, const BookingEntry& e,
                           std::optional<bool> takeBack) {
    BookingOutcome out;
    // Room numbers compare upper case over 10 blank-padded characters.
    if (roomKey(e.roomNo) != padTo(b.foundRoomNo, 10)) {
        warn(ctx, out, "Room No. has been changed or is invalid.  Click on FIND before SAVE");
        return out;
    }
    // Blanks are no name: a booking under a blank name or initials could
    // never be deleted again.
    if (isBlank(e.contact) || isBlank(e.phone) || isBlank(e.inits)) {
        warn(ctx, out, "Enter all personal details");
        out.focusContact = true;
        return out;
    }
    b.takeBackAnswer = takeBack;
    // From here on another clerk cannot change what the save decides on:
    // the room's schedule is read, and the reservation written, under the lock.
    underLockOver(ctx, DataLock::Mode::Exclusive, out, [&] {
        out.message = "";
        lockedSave(ctx, b, times, e, out);
    });
    return out;
}
