#pragma once
// The checks of `talvero check`, one file each, over one snapshot. They
// share what one finds and another needs.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "snapshot/Chains.h"
#include "snapshot/Finding.h"
#include "snapshot/Snapshot.h"

namespace check {

struct Context {
    const snapshot::Snapshot& s;
    const snapshot::Report& report;
    snapshot::Chains chains;
    // Room numbers (10 characters) of the catalogue.
    std::set<std::string> catalogue;
    // By schedule record number: the slots an event was found to hold.
    std::vector<std::array<bool, kSlots + 1>> claimed;
};

// Partial last records and a left-over journal.
void checkFiles(Context& c);
// Rooms stored twice; fills the catalogue.
void checkRooms(Context& c);
// Each event's times, room and schedule record, and events that overlap;
// fills `claimed`. Needs the chains and the catalogue.
void checkEvents(Context& c);
// Slot flags against booking numbers, slots no event holds, a room and
// date stored twice, rooms not in the catalogue. Needs `claimed`.
void checkSchedules(Context& c);
// Lines of PROPARAY.DAT that are not a name in quotation marks.
void checkPropertyLines(Context& c);

}  // namespace check
