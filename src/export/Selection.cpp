/*
 * Picks the events an export writes, sorts them, and makes each full entry only on request. The
 * constructor does all the reading: it passes over the schedule and room records, stops if needed
 * files are missing, then finds each event's booking through the chains and filters. What it keeps
 * of an event is little more than record numbers, through which the other methods look up the rest
 * in the booking files held. Record numbers count from 1 and the vectors from 0, hence the steps
 * of one between them.
 */
#include "export/Selection.h"

#include <algorithm>
#include <tuple>

#include "platform/Cp437.h"
#include "snapshot/EventSlots.h"
#include "snapshot/Trim.h"
#include "store/Text.h"

namespace exporter {

namespace {

std::string text(std::string_view field) { return platform::cp437ToUtf8(snapshot::trimmed(field)); }

// No filter passes everything. Otherwise the whole text must match, whatever its case: "smith"
// passes "SMITH" but not "Smithson".
bool sameKey(const std::optional<std::string>& wanted, const std::string& value) {
    return !wanted || upperCase(*wanted) == upperCase(value);
}

}  // namespace

Selection::Selection(const snapshot::Source& source, const Filter& filter, const Skipped& skipped)
    : files_(snapshot::readBookingFiles(source)) {
    using snapshot::DataFile;
    // What an event's end needs of its schedule record: the noon cell.
    std::vector<double> noonHolders;
    int schedulesInUse = 0;
    // Free records are pushed too, so that schedule record n stays at position n - 1.
    source.forEachRecord(DataFile::Schedule, [&](int, std::string_view bytes) {
        const RoomScheduleRecord sched = RoomScheduleRecord::decode(std::string(bytes));
        noonHolders.push_back(snapshot::noonHolder(sched));
        schedulesInUse += sched.isFree() ? 0 : 1;
    });
    source.forEachRecord(DataFile::Room, [&](int, std::string_view bytes) {
        const RoomDescriptionRecord room = RoomDescriptionRecord::decode(std::string(bytes));
        if (!room.isFree()) rooms_.push_back(text(room.RoomNo.view()));
    });
    // Has to follow the schedule pass, whose count it uses. On a damaged set the selection stays
    // empty, though the rooms are already listed.
    missing_ = snapshot::missingFiles(source, snapshot::inUse(files_, schedulesInUse));
    if (!missing_.empty()) return;

    const snapshot::Chains chains = snapshot::walkChains(files_, [](const snapshot::Finding&) {});
    for (std::size_t i = 0; i < files_.events.size(); ++i) {
        const EventRecord& e = files_.events[i];
        if (e.isFree()) continue;
        const int r = static_cast<int>(i + 1);
        const std::string date = e.EventDate.str();
        // Dates as YYYYMMDD compare as text in calendar order, and both limits are included.
        // Events filtered out here are not reported as skipped.
        if ((filter.from && date < *filter.from) || (filter.to && date > *filter.to)) continue;
        std::string room = text(e.RoomNo.view());
        if (!sameKey(filter.room, room)) continue;
        const int owner = chains.owner[i + 1];
        if (owner == 0) {
            // Whose it is cannot be told, so a name filter cannot pass it.
            if (!filter.name) skipped(r, "no booking's chain holds it");
            continue;
        }
        const BookingRecord& b = files_.bookings[static_cast<std::size_t>(owner - 1)];
        if (!sameKey(filter.name, text(b.LastName.view()))) continue;
        // With 10 schedule records, 1 to 10 are looked up; 0 or 11 falls back to a noon value of 0
        // instead of reading outside the vector.
        const bool scheduled = e.SchedRec >= 1 && static_cast<std::size_t>(e.SchedRec) <= noonHolders.size();
        const auto span =
            snapshot::slotsOf(files_, chains, r, scheduled ? noonHolders[static_cast<std::size_t>(e.SchedRec - 1)] : 0);
        if (!span || !snapshot::isDateText(date)) {
            skipped(r, "its date or times are not valid");
            continue;
        }
        chosen_.push_back({r, owner, *span, std::move(room)});
    }
    // The record number comes last to settle ties, since std::sort does not keep equal elements in
    // order; the same files thus give the same order.
    std::sort(chosen_.begin(), chosen_.end(), [this](const Chosen& a, const Chosen& b) {
        return std::tuple{dateOf(a), a.span.first, std::string_view(a.room), a.record} <
               std::tuple{dateOf(b), b.span.first, std::string_view(b.room), b.record};
    });
}

std::string_view Selection::dateOf(const Chosen& c) const {
    return files_.events[static_cast<std::size_t>(c.record - 1)].EventDate.view();
}

// Throws std::out_of_range when i is not below size().
std::string_view Selection::date(std::size_t i) const { return dateOf(chosen_.at(i)); }

Entry Selection::entry(std::size_t i) const {
    const Chosen& c = chosen_.at(i);
    const EventRecord& e = files_.events[static_cast<std::size_t>(c.record - 1)];
    const BookingRecord& b = files_.bookings[static_cast<std::size_t>(c.owner - 1)];
    Entry entry;
    entry.record = c.record;
    entry.date = e.EventDate.str();
    entry.span = c.span;
    entry.room = c.room;
    entry.lastName = text(b.LastName.view());
    entry.initials = text(b.Initials.view());
    entry.phone = text(b.PhoneNo.view());
    entry.notes = text(b.Notes.view());
    // The fallback is a valid date, because the constructor left out events whose own date is not.
    entry.dateMade = snapshot::isDateText(b.DateMade.str()) ? b.DateMade.str() : entry.date;
    return entry;
}

// Missing files also give an empty list; a caller that must tell that from no match needs a
// Selection and its missing().
std::vector<Entry> selectEvents(const snapshot::Source& source, const Filter& filter, const Skipped& skipped) {
    const Selection selection(source, filter, skipped);
    std::vector<Entry> out;
    for (std::size_t i = 0; i < selection.size(); ++i) out.push_back(selection.entry(i));
    return out;
}

}  // namespace exporter
