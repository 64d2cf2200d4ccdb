#pragma once
// What DELETE EVENT writes, decided before anything is written: from the
// event found and the key, with the chain and the schedule read as the
// decision needs them, the records to write by file and record number and
// what to tell the clerk.
#include <cstdint>
#include <string>

#include "booking/Booking.h"
#include "booking/BookingOutcome.h"
#include "store/RecordSource.h"

// The event the key found, and its record number.
struct FoundEvent {
    std::int16_t recordNo = 0;
    EventRecord event;
};

struct DeletionPlan {
    WritePlan writes;
    // The warnings of a broken chain or of a booking not the key's.
    BookingOutcome outcome;
    bool deleted = false;
    std::int16_t bookingRec = 0;  // the owning booking, when it is the key's
    // The freed event's schedule record and times.
    std::int16_t schedRec = 0;
    std::string startTime;
    std::string endTime;
};

// The event is unlinked from its booking's chain (the events behind it move
// up one), freed, and its half hours freed in its schedule; the booking is
// freed with its last event. A broken chain, or a booking that is not the
// key's, writes nothing.
DeletionPlan planDeletion(RecordSource& files, const FoundEvent& found, const EventKey& key);
