#pragma once
// The booking chains walked forward from each booking's FirstEventRec, the
// way the views and the deletion follow them.
#include <vector>

#include "snapshot/Finding.h"
#include "snapshot/Source.h"
#include "store/Records.h"

namespace snapshot {

// BOOKING.DAT and EVENT.DAT, decoded: the chains go back and forth between
// them. Record n is element n - 1. The larger files are read as they pass.
struct BookingFiles {
    std::vector<BookingRecord> bookings;
    std::vector<EventRecord> events;
};
// Throws ReadError.
BookingFiles readBookingFiles(const Source& source);

struct Chains {
    // By event record number (element 0 unused): the booking whose chain
    // holds the event, 0 for none.
    std::vector<int> owner;
    // By booking record number: how many events its chain holds, as far as
    // the chain holds together (from FirstEventRec along NextRec).
    std::vector<int> held;
};

// Each event goes to the first booking whose chain reaches it. Reports
// chains that break, loop, run into another booking's chain or disagree
// with EventCount, PrevRec or EventSeq, and events in use that no chain
// holds.
Chains walkChains(const BookingFiles& f, const Report& report);

}  // namespace snapshot
