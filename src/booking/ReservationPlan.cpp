/*
 * Turns one save into the list of records to write and the booking state after it, working on
 * copies so that no file is touched here. The event goes into a new booking or extends the
 * standing one, then the schedule is filled, and linking comes last because it needs the record
 * numbers the earlier steps leave in the planned state. The event, and a new booking, are put in
 * the write list twice; the later write carries the finished record.
 */
#include "booking/ReservationPlan.h"

#include "booking/Reservation.h"
#include "booking/ScheduleSlots.h"
#include "store/Numbers.h"

namespace {

// Passing the limit does not stop the plan: event 995 goes through quietly, event 996 is planned
// too but sets tooManyEvents, on which makeReservation asks the clerk or deletes the event again.
constexpr int kEventLimit = 995;
// Record numbers are 16-bit; from this record on each save warns, so that
// the files are looked after before saves are refused at 32,767.
constexpr int kCapacityWarningRec = 32000;

class Reservation {
public:
    Reservation(const BookingState& before, const ReservationOnFile& read, const TimeRequest& times,
                const BookingEntry& entry)
        : read_(read), times_(times), entry_(entry) {
        plan_.after = before;
    }

    ReservationPlan plan() {
        BookingState& b = plan_.after;
        b.highestNewRecordNo = 0;
        const EventRecord event = read_.standing ? extendBooking() : newBooking();
        b.lastDate = entry_.date;
        b.lastRoom = roomKey(entry_.roomNo);
        // Needs madeBookingRec, so it comes after the booking is chosen and before writeSchedule
        // copies this text into the booked slots.
        b.cellOfNewSlots = padTo(signedText(b.madeBookingRec), 6);
        writeSchedule();
        link(event);
        // Shown on the first run of the save only, when a take-back runs it again.
        if (b.highestNewRecordNo >= kCapacityWarningRec && !b.takeBackAnswer)
            plan_.warnings.emplace_back(kCapacityText);
        // Moves the result out, so an object gives its plan once.
        return std::move(plan_);
    }

private:
    // Counts just the records this save newly takes; an extended booking or a schedule already on
    // file does not raise the number.
    void noteNewRecord(int recordNo) {
        if (recordNo > plan_.after.highestNewRecordNo) plan_.after.highestNewRecordNo = recordNo;
    }

    // The new event, in the free record, as its chain does not know it yet.
    EventRecord newEvent() {
        BookingState& b = plan_.after;
        EventRecord event = read_.freeEvent.record;
        b.currentEventRec = static_cast<std::int16_t>(read_.freeEvent.recordNo);
        const std::string& start = entry_.startTime;
        event.RoomNo = b.eventRoomNo;
        event.EventDate = entry_.date;
        // The last character typed. The empty case is tested because size() - 1 would wrap round
        // and substr would throw.
        event.StartAmPm = start.empty() ? std::string() : start.substr(start.size() - 1);
        event.StartTime = times_.startTime;
        event.EndTime = times_.endTime;
        // Raised before use, so the number is the event's place in the chain: a booking of 3
        // events gives EventSeq 4.
        ++b.madeEventCount;
        event.EventSeq = b.madeEventCount;
        if (event.EventSeq > kEventLimit) {
            if (!b.takeBackAnswer)
                plan_.warnings.emplace_back("The application is limited to 1000 events per booking.");
            b.tooManyEvents = true;
        }
        plan_.writes.write(b.currentEventRec, event);
        noteNewRecord(b.currentEventRec);
        b.newEventRec = b.currentEventRec;
        return event;
    }

    EventRecord newBooking() {
        BookingState& b = plan_.after;
        b.lastContact = entry_.contact;
        // Must be zeroed before newEvent, so that the first event gets number 1 and link sees it
        // as the first.
        b.madeEventCount = 0;
        const EventRecord event = newEvent();
        const auto recordNo = static_cast<std::int16_t>(read_.freeBooking.recordNo);
        BookingRecord booking = read_.freeBooking.record;
        booking.DateMade = read_.today;
        booking.LastName = entry_.contact;
        booking.Initials = entry_.inits;
        booking.PhoneNo = entry_.phone;
        booking.Notes = entry_.notes;
        booking.FirstEventRec = b.newEventRec;
        booking.EventCount = b.madeEventCount;
        plan_.writes.write(recordNo, booking);
        noteNewRecord(recordNo);
        b.currentBookingRec = recordNo;
        b.madeBookingRec = recordNo;
        // Kept for the next save: madeBookingStands compares it with the file to tell whether the
        // record still holds this booking.
        b.madeBooking = booking;
        booking_ = booking;
        return event;
    }

    EventRecord extendBooking() {
        BookingState& b = plan_.after;
        const StandingBooking& standing = *read_.standing;
        // Taken from the file, not from the run's state, as events may have been deleted since.
        b.madeEventCount = standing.booking.EventCount;
        b.lastEventRec = standing.lastEventRec;
        // Deletions blank lastContact, so the current booking is the one
        // made last; keep the number it is extended under in step with it.
        b.currentBookingRec = b.madeBookingRec;
        booking_ = standing.booking;
        return newEvent();
    }

    void writeSchedule() {
        BookingState& b = plan_.after;
        RoomScheduleRecord schedule = read_.schedule.record;
        b.currentScheduleRec = static_cast<std::int16_t>(read_.schedule.recordNo);
        if (b.scheduleFound) {
            splitSlots(schedule, b.slotFlags, b.slotCells);
            // Only requested slots change; the others keep the flags and cells just split from the
            // record.
            for (int i = 1; i <= kSlots; ++i) {
                if (times_.slots[i] != SlotRequest::Booked) continue;
                b.slotFlags[i] = kBookedFlag;
                b.slotCells[i] = b.cellOfNewSlots;
            }
        } else {
            noteNewRecord(b.currentScheduleRec);
            schedule.RoomNo = roomKey(entry_.roomNo);
            schedule.SchedDate = entry_.date;
            // Every slot is set, so nothing the free record held before survives.
            for (int i = 1; i <= kSlots; ++i) {
                const bool booked = times_.slots[i] == SlotRequest::Booked;
                b.slotFlags[i] = booked ? kBookedFlag : kFreeFlag;
                b.slotCells[i] = booked ? b.cellOfNewSlots : kFreeSlotData;
            }
        }
        joinSlots(b.slotFlags, b.slotCells, schedule);
        plan_.writes.write(b.currentScheduleRec, schedule);
    }

    // The new event joins the chain: after the booking, or after the event
    // that was last; the booking counts it.
    void link(EventRecord event) {
        BookingState& b = plan_.after;
        const bool first = b.madeEventCount == 1;
        // The first event points back to a booking record, later ones to an event record. With
        // booking 12 and events 40 and 57, event 40 gets PrevRec 12, event 57 gets PrevRec 40, and
        // event 40 gets NextRec 57.
        const std::int16_t back = first ? b.madeBookingRec : b.lastEventRec;
        event.PrevRec = back;
        event.SchedRec = b.currentScheduleRec;
        plan_.writes.write(b.newEventRec, event);
        b.lastEventRec = b.newEventRec;
        if (!first) {
            // Past the first event there is a standing booking, since one is accepted only with at
            // least one event.
            EventRecord before = read_.standing->lastEvent;
            before.NextRec = b.newEventRec;
            plan_.writes.write(back, before);
        }
        booking_.EventCount = b.madeEventCount;
        // For an extended booking this is its only write, and only the count changes.
        plan_.writes.write(b.currentBookingRec, booking_);
    }

    const ReservationOnFile& read_;
    const TimeRequest& times_;
    const BookingEntry& entry_;
    BookingRecord booking_;  // the booking the event goes into, as planned so far
    ReservationPlan plan_;
};

}  // namespace

ReservationPlan planReservation(const BookingState& before, const ReservationOnFile& read, const TimeRequest& times,
                                const BookingEntry& entry) {
    return Reservation(before, read, times, entry).plan();
}
