// Freeing a deleted event's slots in its schedule record (updSchd).
#include <cstdint>
#include <string>

#include "App.h"
#include "booking/Booking.h"
#include "booking/ScheduleSlots.h"
#include "store/Channels.h"
#include "store/Numbers.h"
#include "time/EventSpan.h"

namespace {

constexpr const char* kNoon = "12:00p";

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
// After a morning start, a "12:00p" end is midnight when the booking holds
// the slot from noon and none of its other events here starts at noon (no
// two events share a slot).
void deletedSpan(App& app, int& first, int& end) {
    const BookingState& b = app.booking;
    const auto span = eventSpan(b.DelStartTime, b.DelEndTime, [&app, &b] {
        return numericValue(b.SlotCell[slotIndex(kNoonSlot)]) == app.shared.CurBookingRec &&
               !otherEventStartsAtNoon(app);
    });
    first = span ? span->first : 1;
    end = span ? span->end : kSlots + 1;
}

}  // namespace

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
                std::string& cell = b.SlotCell[slotIndex(i)];
                if (i >= first && i < end && numericValue(cell) == app.shared.CurBookingRec) {
                    cell = kFreeSlotData;
                    b.SlotFlag[slotIndex(i)] = kFreeFlag;
                }
                if (cell != kFreeSlotData) allFree = false;
            }
            if (allFree) {
                s.SchedDate = "";
                s.RoomNo = "";
            }
            joinSlots(app);
            writeRecordAt(app, kScheduleOut, sched);
        }
    }
    app.shared.ErrorProcName = "updSchd.bas";
}

void showDeletion(App& app) {
    if (app.shared.SilentDelete) return;
    app.shared.MessageText = app.booking.TooManyEvents ? "The booking is not made." : "The event is deleted";
    app.mkbkng.txtComment.setText(app.shared.MessageText);
}
