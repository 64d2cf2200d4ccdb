// Event lookup and deletion: find the event by room, date and start time,
// then write what its plan decides, in one transaction.
#include <optional>

#include "booking/Booking.h"
#include "booking/BookingOutcome.h"
#include "booking/BookingState.h"
#include "booking/DeletionPlan.h"
#include "store/Channels.h"
#include "store/Context.h"
#include "store/RecordIndex.h"
#include "store/Scan.h"
#include "store/Text.h"
#include "store/Transaction.h"

namespace {

bool incomplete(const EventKey& key) {
    return key.roomNo.isBlank() || key.date.isBlank() || key.lastName.isBlank() || key.initials.isBlank() ||
           key.startTime.isBlank();
}

// The event of the key, by room, date and start time.
std::optional<FoundEvent> findKeyedEvent(Context& ctx, const EventKey& key) {
    // Free records have blank keys, which a complete key never equals.
    const auto stop = findKeyed<EventRecord>(ctx, eventKey(key.roomNo.str(), key.date.str(), key.startTime.str()));
    if (stop.pastEnd) return std::nullopt;
    return FoundEvent{static_cast<std::int16_t>(stop.recordNo), stop.record};
}

// The deletion of the event found, planned from the files and written in `unit`.
void deleteFound(Context& ctx, BookingState& b, const FoundEvent& found, const EventKey& key, Transaction& unit,
                 BookingOutcome& out) {
    FileRecordSource files(ctx);
    const DeletionPlan plan = planDeletion(files, found, key);
    for (const std::string& warning : plan.outcome.warnings) warn(ctx, out, warning);
    b.currentEventRec = found.recordNo;
    if (plan.bookingRec != 0) b.currentBookingRec = plan.bookingRec;
    apply(plan.writes, unit);
    if (!plan.deleted) return;
    b.currentScheduleRec = plan.schedRec;
    b.deletedStartTime = plan.startTime;
    b.deletedEndTime = plan.endTime;
    b.lastContact = "";
    // Every deletion changes the files, not only one that frees a booking.
    ctx.shared.backupDue = true;
    b.eventDeleted = true;
}

}  // namespace

BookingOutcome deleteEvent(Context& ctx, BookingState& b, const BookingEntry& e, bool confirmed) {
    BookingOutcome out;
    b.eventDeleted = false;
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
        const std::optional<FoundEvent> found = findKeyedEvent(ctx, key);
        if (!found) {
            warn(ctx, out, "Event not found.");
            return;
        }
        deleteFound(ctx, b, *found, key, deletion, out);
        deletion.commit();
        if (b.eventDeleted) showDeletion(ctx, b, out);
    });
    return out;
}

BookingOutcome deleteEventAt(Context& ctx, BookingState& b, std::int16_t recordNo, const EventKey& key) {
    BookingOutcome out;
    b.eventDeleted = false;
    Transaction deletion(ctx, keptCopy(b));
    const FoundEvent found{recordNo, readRecordAt<EventRecord>(ctx, recordNo)};
    deleteFound(ctx, b, found, key, deletion, out);
    deletion.commit();
    return out;
}

void showDeletion(Context& ctx, BookingState& b, BookingOutcome& out) {
    out.message = b.tooManyEvents ? "The booking is not made." : "The event is deleted";
}
