#pragma once
// What SAVE writes once its checks have passed, decided before anything is
// written: from what the save read under its lock, the request and the
// booking state, the records to write by file and record number, the
// warnings, and the booking state after.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "booking/BookingEntry.h"
#include "booking/BookingState.h"
#include "store/Scan.h"
#include "store/WritePlan.h"
#include "time/TimeRequest.h"

// The booking this run made last, as the file still holds it, chain whole.
struct StandingBooking {
    BookingRecord booking;
    std::int16_t lastEventRec = 0;
    EventRecord lastEvent;
};

struct ReservationOnFile {
    // The room's schedule record for the date (scheduleFound), else a free
    // record to place it in.
    NumberedRecord<RoomScheduleRecord> schedule;
    // Extended, when it stands and the save is for it.
    std::optional<StandingBooking> standing;
    NumberedRecord<EventRecord> freeEvent;
    // Where a new booking goes, when the save makes one.
    NumberedRecord<BookingRecord> freeBooking;
    std::string today;  // YYYYMMDD, the new booking's DateMade
};

struct ReservationPlan {
    WritePlan writes;
    std::vector<std::string> warnings;
    BookingState after;
};

ReservationPlan planReservation(const BookingState& before, const ReservationOnFile& read, const TimeRequest& times,
                                const BookingEntry& entry);
