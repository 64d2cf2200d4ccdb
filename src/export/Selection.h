#pragma once
// The events that an export writes, with their booking's person, in the
// order of date, start, room and record.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "export/Export.h"
#include "snapshot/Chains.h"
#include "snapshot/Missing.h"
#include "snapshot/Source.h"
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

using Skipped = std::function<void(int record, const std::string& why)>;

// The events in use that pass the filter, chosen as the files are read.
// Only BOOKING.DAT and EVENT.DAT are kept; an Entry is made when it is
// asked for, so that a writer can write each as it goes. An event that no
// booking's chain holds, or whose date or times name no span, is left out,
// and `skipped` is told its record number and why.
class Selection {
public:
    // Throws snapshot::ReadError.
    Selection(const snapshot::Source& source, const Filter& filter, const Skipped& skipped);

    // Files missing that the others need: a damaged set, whose events
    // cannot all be told.
    const std::vector<snapshot::MissingFile>& missing() const { return missing_; }
    std::size_t size() const { return chosen_.size(); }
    // The i-th event in order.
    Entry entry(std::size_t i) const;
    // Its date, YYYYMMDD, without making the whole entry.
    std::string_view date(std::size_t i) const;
    // The room numbers of the catalogue in file order (UTF-8, trimmed).
    const std::vector<std::string>& rooms() const { return rooms_; }

private:
    struct Chosen {
        int record;
        int owner;
        SlotSpan span;
        std::string room;  // UTF-8, as it sorts
    };

    std::string_view dateOf(const Chosen& c) const;

    snapshot::BookingFiles files_;
    std::vector<Chosen> chosen_;
    std::vector<std::string> rooms_;
    std::vector<snapshot::MissingFile> missing_;
};

// Every entry of a selection at once, for a few events.
std::vector<Entry> selectEvents(const snapshot::Source& source, const Filter& filter, const Skipped& skipped);

}  // namespace exporter
