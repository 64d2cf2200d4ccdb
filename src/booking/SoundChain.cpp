// The purge deletes an event only from a booking whose chain holds
// together: a broken one is left as it is, for `talvero check` to report.
#include "booking/Booking.h"
#include "booking/BookingState.h"
#include "store/Channels.h"
#include "store/Context.h"
#include "store/Scan.h"

namespace {

// The booking record an event's chain leads back to; 0 when the way back
// breaks off or goes round.
std::int16_t bookingBehind(Context& ctx, std::int16_t eventRec) {
    std::int16_t r = eventRec;
    for (int steps = 0; r >= 1 && steps < kChainLimit; ++steps) {
        const EventRecord event = readRecordAt<EventRecord>(ctx, r);
        if (endOfFile(ctx, kEventIn)) return 0;
        if (event.EventSeq == 1) return event.PrevRec >= 1 ? event.PrevRec : 0;
        r = event.PrevRec;
    }
    return 0;
}

// Whether the booking's events are 1 to EventCount in order, each linked
// back to the one before, the last ending the chain.
bool chainForward(Context& ctx, std::int16_t bookingRec, const BookingRecord& booking) {
    if (booking.EventCount < 1 || booking.EventCount > kChainLimit) return false;
    std::int16_t r = booking.FirstEventRec;
    std::int16_t prev = bookingRec;
    for (int k = 1; k <= booking.EventCount; ++k) {
        if (r < 1) return false;
        const EventRecord event = readRecordAt<EventRecord>(ctx, r);
        if (endOfFile(ctx, kEventIn) || event.EventSeq != k || event.PrevRec != prev) return false;
        prev = r;
        r = event.NextRec;
    }
    return r == 0;
}

}  // namespace

NumberedRecord<BookingRecord> soundOwner(Context& ctx, std::int16_t eventRec) {
    const std::int16_t bookingRec = bookingBehind(ctx, eventRec);
    if (bookingRec < 1) return {};
    const BookingRecord booking = readRecordAt<BookingRecord>(ctx, bookingRec);
    if (endOfFile(ctx, kBookingIn) || booking.isFree()) return {};
    const bool sound = chainForward(ctx, bookingRec, booking);
    closeAll(ctx);
    if (!sound) return {};
    return {bookingRec, booking};
}
