#pragma once
// The events that an export writes, with their booking's person, in the
// order of date, start, room and record.
#include <functional>
#include <string>
#include <vector>

#include "export/Export.h"
#include "snapshot/Snapshot.h"
#include "time/EventSpan.h"

namespace exporter {

// One event; texts in UTF-8 without their padding blanks.
struct Entry {
    int record = 0;    // EVENT.DAT record number
    std::string date;  // YYYYMMDD
    SlotSpan span;     // its half hours
    std::string room;
    std::string lastName;
    std::string initials;
    std::string phone;
    std::string notes;
    std::string dateMade;  // YYYYMMDD: the booking's DateMade, or the event's date when that is none
};

// Events in use that pass the filter. One that no booking's chain holds, or
// whose date or times name no span, is left out, and `skipped` is told its
// record number and why.
std::vector<Entry> selectEvents(const snapshot::Snapshot& s, const Filter& filter,
                                const std::function<void(int record, const std::string& why)>& skipped);

}  // namespace exporter
