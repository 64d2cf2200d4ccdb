#pragma once
// Whether the bookings, their chains of events and the schedule slots hang
// together the way every save and every deletion leaves them.
#include <optional>
#include <string>
#include <vector>

#include "store/Records.h"
#include "support/DataFiles.h"

namespace fuzz {

struct RecordFiles {
    std::vector<BookingRecord> bookings;
    std::vector<EventRecord> events;
    std::vector<RoomScheduleRecord> schedules;
};

// The whole records of BOOKING.DAT, EVENT.DAT and ROOMSCHD.DAT; a partial
// record at the end is past the end, as the program reads it.
RecordFiles recordFiles(const Snapshot& files);

// The first link that does not hold, in words; nullopt when they all do:
// - a booking in use walks, from FirstEventRec along NextRec, through
//   EventCount events in use, numbered 1, 2, ... by EventSeq, each PrevRec
//   naming the booking (for the first) or the event before, the last one
//   ending with NextRec 0; no event is on two chains or on none;
// - an event's SchedRec names a schedule record in use of its room and
//   date, whose slots of the event's time span are "X" holding the
//   booking's number, and no two events hold one slot;
// - a schedule record in use has at least one booked slot, each held by an
//   event, and its free slots blank with the free marker; no two records
//   are of the same room and date.
std::optional<std::string> brokenLink(const RecordFiles& files);

}  // namespace fuzz
