// Freeing a deleted event's slots in its schedule record (updSchd).
#include <cstdint>
#include <string>

#include "booking/Booking.h"
#include "booking/BookingOutcome.h"
#include "booking/BookingState.h"
#include "booking/ScheduleSlots.h"
#include "store/Channels.h"
#include "store/Context.h"
#include "store/Numbers.h"
#include "time/EventSpan.h"

namespace {

constexpr const char* kNoon = "12:00p";

// Whether another event of the booking that lost an event starts at noon
// in the same schedule record.
bool otherEventStartsAtNoon(Context& ctx, BookingState& b) {
    const std::int16_t bookingNo = b.CurBookingRec;
    if (bookingNo < 1) return false;
    const BookingRecord booking = readRecordAt<BookingRecord>(ctx, bookingNo);
    if (endOfFile(ctx, kBookingIn)) return false;
    const int count = booking.EventCount;
    std::int16_t r = booking.FirstEventRec;
    ctx.store.IoOperationCode = kIoEvent;
    openFile(ctx, kEventIn);
    for (int k = 0; k < count && k < kChainLimit && r >= 1; ++k) {
        ctx.store.IoOperationCode = kIoEvent;
        const EventRecord e = readEvent(ctx, r);
        if (endOfFile(ctx, kEventIn)) break;
        if (e.SchedRec == b.CurSchedRec && e.StartTime == kNoon) return true;
        r = e.NextRec;
    }
    return false;
}

// The slots the deleted event held, [first, end): from its start slot to
// the slot before its end; the whole day when its times name no span.
// After a morning start, a "12:00p" end is midnight when the booking holds
// the slot from noon and none of its other events here starts at noon (no
// two events share a slot).
void deletedSpan(Context& ctx, BookingState& b, int& first, int& end) {
    const auto span = eventSpan(b.DelStartTime, b.DelEndTime, [&ctx, &b] {
        return numericValue(b.SlotCell[kNoonSlot]) == b.CurBookingRec && !otherEventStartsAtNoon(ctx, b);
    });
    first = span ? span->first : 1;
    end = span ? span->end : kSlots + 1;
}

}  // namespace

void updSchd(Context& ctx, BookingState& b) {
    const std::int16_t sched = b.CurSchedRec;
    // A damaged event may name no schedule record; there is nothing to free.
    if (sched >= 1) {
        RoomScheduleRecord s = readRecordAt<RoomScheduleRecord>(ctx, sched);
        if (!endOfFile(ctx, kScheduleIn)) {
            splitSlots(b, s);
            // Slot data name bookings, not events: a booking with two spans
            // in this room on this date keeps the other span's slots.
            int first = 0;
            int end = 0;
            deletedSpan(ctx, b, first, end);
            bool allFree = true;
            for (int i = 1; i <= kSlots; ++i) {
                std::string& cell = b.SlotCell[i];
                if (i >= first && i < end && numericValue(cell) == b.CurBookingRec) {
                    cell = kFreeSlotData;
                    b.SlotFlag[i] = kFreeFlag;
                }
                if (cell != kFreeSlotData) allFree = false;
            }
            if (allFree) {
                s.SchedDate = "";
                s.RoomNo = "";
            }
            joinSlots(b, s);
            writeRecordAt(ctx, sched, s);
        }
    }
}

void showDeletion(Context& ctx, BookingState& b, BookingOutcome& out) {
    ctx.shared.MessageText = b.TooManyEvents ? "The booking is not made." : "The event is deleted";
    out.message = ctx.shared.MessageText;
}
