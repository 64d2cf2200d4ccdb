#include "booking/DeletionPlan.h"

#include <optional>

#include "booking/ScheduleSlots.h"
#include "store/Numbers.h"
#include "time/EventSpan.h"

namespace {

constexpr const char* kChainBroken =
    "A fatal system error has occurred. Record Error Code 110 and contact Technical Support.";
constexpr const char* kNotTheKeys = "A booking for this name has not been found.";
constexpr const char* kNoon = "12:00p";

class Deletion {
public:
    Deletion(RecordSource& source, const FoundEvent& found, const EventKey& key)
        : files_(source), found_(found), key_(key) {}

    DeletionPlan plan() {
        const std::optional<BookingRecord> booking = owner();
        if (booking && !owned(*booking)) plan_.outcome.warnings.emplace_back(kNotTheKeys);
        if (booking && owned(*booking)) deleteOwned(*booking);
        plan_.writes = std::move(files_.writes);
        return std::move(plan_);
    }

private:
    bool owned(const BookingRecord& booking) const {
        return booking.LastName == key_.lastName && booking.Initials == key_.initials;
    }

    void chainBroken() { plan_.outcome.warnings.emplace_back(kChainBroken); }

    // From event r back along PrevRec to the event with EventSeq 1; r is then
    // the owning booking's record number. False when the chain is broken or
    // too long.
    bool walkBack(std::int16_t& r) {
        for (int reads = 0; r >= 1 && reads < kChainLimit; ++reads) {
            const EventRecord event = files_.read<EventRecord>(r).record;
            r = event.PrevRec;
            if (event.EventSeq == 1) {
                if (r >= 1) return true;
                break;
            }
        }
        chainBroken();
        return false;
    }

    // The booking the event leads back to, one event fewer when it is the
    // key's; nothing when the chain is broken.
    std::optional<BookingRecord> owner() {
        const EventRecord& event = found_.event;
        std::int16_t r = event.PrevRec;
        const bool first = event.EventSeq == 1;
        if (first ? r < 1 : !walkBack(r)) {
            if (first) chainBroken();
            return std::nullopt;
        }
        BookingRecord booking = files_.read<BookingRecord>(r).record;
        if (!owned(booking)) return booking;
        --booking.EventCount;
        // The first event of a chain is the booking's; after it, the first stays.
        if (first) booking.FirstEventRec = event.NextRec;
        files_.write(r, booking);
        plan_.bookingRec = r;
        return booking;
    }

    void deleteOwned(BookingRecord booking) {
        const bool bookingFreed = booking.EventCount < 1;
        if (bookingFreed) {
            booking.clear();
            files_.write(plan_.bookingRec, booking);
        } else {
            unlink();
        }
        freeEvent();
        freeSlots();
        plan_.deleted = true;
    }

    void unlink() {
        const EventRecord& event = found_.event;
        const std::int16_t prev = event.PrevRec;
        const std::int16_t next = event.NextRec;
        if (event.EventSeq != 1) {
            EventRecord before = files_.read<EventRecord>(prev).record;
            before.NextRec = next;
            files_.write(prev, before);
        }
        // For the first event prev is the booking, whose FirstEventRec
        // owner() has already moved on to next.
        if (next != 0) closeGap(next, prev);
    }

    // Event `next` takes the deleted event's place after `prev`; every event
    // behind it moves up one.
    void closeGap(std::int16_t next, std::int16_t prev) {
        EventRecord event = files_.read<EventRecord>(next).record;
        --event.EventSeq;
        event.PrevRec = prev;
        files_.write(next, event);
        for (int steps = 0; event.NextRec != 0; ++steps) {
            if (steps >= kChainLimit) {
                chainBroken();
                return;
            }
            const std::int16_t m = event.NextRec;
            event = files_.read<EventRecord>(m).record;
            --event.EventSeq;
            files_.write(m, event);
        }
    }

    void freeEvent() {
        EventRecord event = files_.read<EventRecord>(found_.recordNo).record;
        plan_.schedRec = event.SchedRec;
        plan_.startTime = event.StartTime.str();
        plan_.endTime = event.EndTime.str();
        event.clear();
        files_.write(found_.recordNo, event);
    }

    // Whether another event of the booking starts at noon in the same
    // schedule record.
    bool otherEventStartsAtNoon() {
        if (plan_.bookingRec < 1) return false;
        const SourceRead<BookingRecord> booking = files_.read<BookingRecord>(plan_.bookingRec);
        if (booking.pastEnd) return false;
        std::int16_t r = booking.record.FirstEventRec;
        for (int k = 0; k < booking.record.EventCount && k < kChainLimit && r >= 1; ++k) {
            const SourceRead<EventRecord> e = files_.read<EventRecord>(r);
            if (e.pastEnd) break;
            if (e.record.SchedRec == plan_.schedRec && e.record.StartTime == kNoon) return true;
            r = e.record.NextRec;
        }
        return false;
    }

    // The deleted event's slots in its schedule record. Slot data name
    // bookings, not events: a booking with two spans in this room on this
    // date keeps the other span's slots.
    void freeSlots() {
        // A damaged event may name no schedule record; there is nothing to free.
        if (plan_.schedRec < 1) return;
        SourceRead<RoomScheduleRecord> read = files_.read<RoomScheduleRecord>(plan_.schedRec);
        if (read.pastEnd) return;
        RoomScheduleRecord& schedule = read.record;
        PerSlot<char> flags;
        PerSlot<std::string> cells;
        splitSlots(schedule, flags, cells);
        // The slots the event held, [first, end): from its start slot to the
        // slot before its end; the whole day when its times name no span.
        // After a morning start, a "12:00p" end is midnight when the booking
        // holds the slot from noon and none of its other events here starts
        // at noon (no two events share a slot).
        const auto span = eventSpan(plan_.startTime, plan_.endTime, [&] {
            return numericValue(cells[kNoonSlot]) == plan_.bookingRec && !otherEventStartsAtNoon();
        });
        const int first = span ? span->first : 1;
        const int end = span ? span->end : kSlots + 1;
        bool allFree = true;
        for (int i = 1; i <= kSlots; ++i) {
            if (i >= first && i < end && numericValue(cells[i]) == plan_.bookingRec) {
                cells[i] = kFreeSlotData;
                flags[i] = kFreeFlag;
            }
            if (cells[i] != kFreeSlotData) allFree = false;
        }
        if (allFree) {
            schedule.SchedDate = "";
            schedule.RoomNo = "";
        }
        joinSlots(flags, cells, schedule);
        files_.write(plan_.schedRec, schedule);
    }

    PlannedRecords files_;
    const FoundEvent& found_;
    const EventKey& key_;
    DeletionPlan plan_;
};

}  // namespace

DeletionPlan planDeletion(RecordSource& files, const FoundEvent& found, const EventKey& key) {
    return Deletion(files, found, key).plan();
}
