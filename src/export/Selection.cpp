/*
 * Picks the events that an export writes and joins each to the booking that holds it. selectEvents
 * walks the booking chains once to learn the owners, then goes through the event records, copies
 * the texts it needs and sorts the result. Filters are applied before anything is reported, so the
 * callback hears only of events that the filter did not rule out.
 */
#include "export/Selection.h"

#include <algorithm>
#include <tuple>

#include "platform/Cp437.h"
#include "snapshot/Chains.h"
#include "snapshot/EventSlots.h"
#include "snapshot/Trim.h"
#include "store/Text.h"

namespace exporter {

namespace {

std::string text(std::string_view field) { return platform::cp437ToUtf8(snapshot::trimmed(field)); }

// A filter that is not set lets every value through; one that is set ignores case, so a2 finds A2.
bool sameKey(const std::optional<std::string>& wanted, const std::string& value) {
    return !wanted || upperCase(*wanted) == upperCase(value);
}

}  // namespace

std::vector<Entry> selectEvents(const snapshot::Snapshot& s, const Filter& filter,
                                const std::function<void(int record, const std::string& why)>& skipped) {
    // The walk's findings are dropped: only the chains themselves are wanted here.
    const snapshot::Chains chains = snapshot::walkChains(s, [](const snapshot::Finding&) {});
    std::vector<Entry> out;
    for (std::size_t i = 0; i < s.events.size(); ++i) {
        const EventRecord& e = s.events[i];
        if (e.isFree()) continue;
        const int r = static_cast<int>(i + 1);
        const std::string date = e.EventDate.str();
        // Dates as YYYYMMDD sort as text in calendar order, and both ends count: from 20240301 to
        // 20240331 keeps both of those days.
        if ((filter.from && date < *filter.from) || (filter.to && date > *filter.to)) continue;
        Entry entry;
        entry.record = r;
        entry.date = date;
        entry.room = text(e.RoomNo.str());
        if (!sameKey(filter.room, entry.room)) continue;
        // The owner table is indexed by record number, and 0 means that no booking holds the
        // event. Booking numbers start at 1 as well, hence the - 1 below.
        const int owner = chains.owner[i + 1];
        if (owner == 0) {
            // Whose it is cannot be told, so a name filter cannot pass it.
            if (!filter.name) skipped(r, "no booking's chain holds it");
            continue;
        }
        const BookingRecord& b = s.bookings[static_cast<std::size_t>(owner - 1)];
        entry.lastName = text(b.LastName.str());
        // The name is the booking's, so this filter has to wait until the owner is known.
        if (!sameKey(filter.name, entry.lastName)) continue;
        entry.initials = text(b.Initials.str());
        entry.phone = text(b.PhoneNo.str());
        entry.notes = text(b.Notes.str());
        entry.dateMade = snapshot::isDateText(b.DateMade.str()) ? b.DateMade.str() : date;
        const auto span = snapshot::slotsOf(s, chains, r);
        // The date is checked as well as the span because slotTime later cuts it up by position
        // and parses the pieces as numbers.
        if (!span || !snapshot::isDateText(date)) {
            skipped(r, "its date or times are not valid");
            continue;
        }
        entry.span = *span;
        out.push_back(std::move(entry));
    }
    // std::sort is not stable; the record number as last key gives events with the same date,
    // start and room a fixed order in every run.
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.date, a.span.first, a.room, a.record) < std::tie(b.date, b.span.first, b.room, b.record);
    });
    return out;
}

}  // namespace exporter
