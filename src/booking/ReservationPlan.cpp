#include "booking/ReservationPlan.h"

#include "booking/Reservation.h"
#include "booking/ScheduleSlots.h"
#include "store/Numbers.h"

namespace {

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
        b.HighestNewRec = 0;
        const EventRecord event = read_.standing ? extendBooking() : newBooking();
        b.LastDate = entry_.date;
        b.LastRoom = roomKey(entry_.roomNo);
        b.NewSlotCell = padTo(signedText(b.MadeBookingRec), 6);
        writeSchedule();
        link(event);
        // Shown on the first run of the save only, when a take-back runs it again.
        if (b.HighestNewRec >= kCapacityWarningRec && !b.TakeBackAnswer) plan_.warnings.emplace_back(kCapacityText);
        return std::move(plan_);
    }

private:
    void noteNewRecord(int recordNo) {
        if (recordNo > plan_.after.HighestNewRec) plan_.after.HighestNewRec = recordNo;
    }

    // The new event, in the free record, as its chain does not know it yet.
    EventRecord newEvent() {
        BookingState& b = plan_.after;
        EventRecord event = read_.freeEvent.record;
        b.CurEventRec = static_cast<std::int16_t>(read_.freeEvent.recordNo);
        const std::string& start = entry_.startTime;
        event.RoomNo = b.EventRoomNo;
        event.EventDate = entry_.date;
        event.StartAmPm = start.empty() ? std::string() : start.substr(start.size() - 1);
        event.StartTime = times_.startTime;
        event.EndTime = times_.endTime;
        ++b.MadeEventCount;
        event.EventSeq = b.MadeEventCount;
        if (event.EventSeq > kEventLimit) {
            if (!b.TakeBackAnswer) plan_.warnings.emplace_back("The application is limited to 1000 events per booking.");
            b.TooManyEvents = true;
        }
        plan_.writes.write(b.CurEventRec, event);
        noteNewRecord(b.CurEventRec);
        b.NewEventRec = b.CurEventRec;
        return event;
    }

    EventRecord newBooking() {
        BookingState& b = plan_.after;
        b.LastContact = entry_.contact;
        b.MadeEventCount = 0;
        const EventRecord event = newEvent();
        const auto recordNo = static_cast<std::int16_t>(read_.freeBooking.recordNo);
        BookingRecord booking = read_.freeBooking.record;
        booking.DateMade = read_.today;
        booking.LastName = entry_.contact;
        booking.Initials = entry_.inits;
        booking.PhoneNo = entry_.phone;
        booking.Notes = entry_.notes;
        booking.FirstEventRec = b.NewEventRec;
        booking.EventCount = b.MadeEventCount;
        plan_.writes.write(recordNo, booking);
        noteNewRecord(recordNo);
        b.CurBookingRec = recordNo;
        b.MadeBookingRec = recordNo;
        b.MadeBooking = booking;
        booking_ = booking;
        return event;
    }

    EventRecord extendBooking() {
        BookingState& b = plan_.after;
        const StandingBooking& standing = *read_.standing;
        b.MadeEventCount = standing.booking.EventCount;
        b.LastEventRec = standing.lastEventRec;
        // Deletions blank LastContact, so the current booking is the one
        // made last; keep the number it is extended under in step with it.
        b.CurBookingRec = b.MadeBookingRec;
        booking_ = standing.booking;
        return newEvent();
    }

    void writeSchedule() {
        BookingState& b = plan_.after;
        RoomScheduleRecord schedule = read_.schedule.record;
        b.CurSchedRec = static_cast<std::int16_t>(read_.schedule.recordNo);
        if (b.SchedFound) {
            splitSlots(schedule, b.SlotFlag, b.SlotCell);
            for (int i = 1; i <= kSlots; ++i) {
                if (times_.slots[i] != SlotRequest::Booked) continue;
                b.SlotFlag[i] = kBookedFlag;
                b.SlotCell[i] = b.NewSlotCell;
            }
        } else {
            noteNewRecord(b.CurSchedRec);
            schedule.RoomNo = roomKey(entry_.roomNo);
            schedule.SchedDate = entry_.date;
            for (int i = 1; i <= kSlots; ++i) {
                const bool booked = times_.slots[i] == SlotRequest::Booked;
                b.SlotFlag[i] = booked ? kBookedFlag : kFreeFlag;
                b.SlotCell[i] = booked ? b.NewSlotCell : kFreeSlotData;
            }
        }
        joinSlots(b.SlotFlag, b.SlotCell, schedule);
        plan_.writes.write(b.CurSchedRec, schedule);
    }

    // The new event joins the chain: after the booking, or after the event
    // that was last; the booking counts it.
    void link(EventRecord event) {
        BookingState& b = plan_.after;
        const bool first = b.MadeEventCount == 1;
        const std::int16_t back = first ? b.MadeBookingRec : b.LastEventRec;
        event.PrevRec = back;
        event.SchedRec = b.CurSchedRec;
        plan_.writes.write(b.NewEventRec, event);
        b.LastEventRec = b.NewEventRec;
        if (!first) {
            EventRecord before = read_.standing->lastEvent;
            before.NextRec = b.NewEventRec;
            plan_.writes.write(back, before);
        }
        booking_.EventCount = b.MadeEventCount;
        plan_.writes.write(b.CurBookingRec, booking_);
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
