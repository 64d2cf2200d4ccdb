/*
 * Decodes the booking and event files and follows each booking in use along its events, noting
 * which booking holds which event. walkChains sizes the tables, walks the bookings in record order
 * and then looks for events nobody claimed. Loops and joined chains show up through the shared
 * owner table, so all the walks must use the same one. Problems go to the report callback and do
 * not stop the remaining bookings.
 */
#include "snapshot/Chains.h"

#include <string>

namespace snapshot {

namespace {

std::string num(int n) { return std::to_string(n); }

// Follows one booking's chain. EventCount is compared only with a chain
// that ends at a NextRec of 0: a broken one has been reported already.
void walkOne(const BookingFiles& s, int b, Chains& chains, const Report& report) {
    const int eventCount = static_cast<int>(s.events.size());
    // Where the link being followed is stored: the booking, then each event.
    DataFile linkFile = DataFile::Booking;
    int linkRecord = b;
    std::string linkName = "FirstEventRec";
    // The first event's PrevRec names the booking, a later one's the event before it. Booking 3
    // with events 5 and 9 expects PrevRec 3 in event 5 and PrevRec 5 in event 9, and ends with k
    // at 2.
    int expectedPrev = b;
    int r = s.bookings[static_cast<std::size_t>(b - 1)].FirstEventRec;
    int k = 0;
    // The test comes last, so a FirstEventRec of 0 is reported as a broken link; only a NextRec of
    // 0 ends a chain. Each pass claims an unowned event or returns, so the walk must end.
    do {
        if (r < 1 || r > eventCount) {
            report({linkFile, linkRecord, linkName + " " + num(r) + " names no record of EVENT.DAT", Kind::BrokenLink});
            return;
        }
        const EventRecord& e = s.events[static_cast<std::size_t>(r - 1)];
        const int owner = chains.owner[static_cast<std::size_t>(r)];
        if (owner == b) {
            report({DataFile::Booking, b, "its chain loops back to event " + num(r), Kind::ChainLoops});
            return;
        }
        if (owner != 0) {
            report({DataFile::Booking, b, "its chain runs into event " + num(r) + " of booking " + num(owner),
                    Kind::ChainsJoin});
            return;
        }
        if (e.isFree()) {
            report({linkFile, linkRecord, linkName + " " + num(r) + " names a free event", Kind::FreeLink});
            return;
        }
        ++k;
        chains.owner[static_cast<std::size_t>(r)] = b;
        ++chains.held[static_cast<std::size_t>(b)];
        // A wrong PrevRec or EventSeq is reported but the walk goes on, since only NextRec is
        // followed.
        if (e.PrevRec != expectedPrev) {
            report({DataFile::Event, r,
                    "PrevRec " + num(e.PrevRec) + ", but it " +
                        (k == 1 ? "is the first event of booking " + num(b)
                                : "follows event " + num(expectedPrev) + " in booking " + num(b) + "'s chain"),
                    Kind::PrevRec});
        }
        if (e.EventSeq != k) {
            report({DataFile::Event, r,
                    "EventSeq " + num(e.EventSeq) + ", but it is event " + num(k) + " of booking " + num(b),
                    Kind::EventSeq});
        }
        linkFile = DataFile::Event;
        linkRecord = r;
        linkName = "NextRec";
        expectedPrev = r;
        r = e.NextRec;
    } while (r != 0);

    const int count = s.bookings[static_cast<std::size_t>(b - 1)].EventCount;
    if (count != k) {
        report({DataFile::Booking, b,
                "EventCount " + num(count) + ", but its chain holds " + num(k) + (k == 1 ? " event" : " events"),
                Kind::EventCount});
    }
}

template <typename Record>
std::vector<Record> decoded(const Source& source, DataFile file) {
    std::vector<Record> out;
    // Free records are kept too, so that record n stays at element n - 1.
    source.forEachRecord(file, [&](int, std::string_view bytes) { out.push_back(Record::decode(std::string(bytes))); });
    return out;
}

}  // namespace

BookingFiles readBookingFiles(const Source& source) {
    return {decoded<BookingRecord>(source, DataFile::Booking), decoded<EventRecord>(source, DataFile::Event)};
}

Chains walkChains(const BookingFiles& s, const Report& report) {
    Chains chains;
    // One element more than there are records, so record numbers index directly.
    chains.owner.assign(s.events.size() + 1, 0);
    chains.held.assign(s.bookings.size() + 1, 0);
    for (std::size_t b = 1; b <= s.bookings.size(); ++b) {
        if (!s.bookings[b - 1].isFree()) walkOne(s, static_cast<int>(b), chains, report);
    }
    // Must follow all the walks, since a later booking may still claim an event. Events behind a
    // broken link turn up here too, unless another chain reached them.
    for (std::size_t r = 1; r <= s.events.size(); ++r) {
        if (!s.events[r - 1].isFree() && chains.owner[r] == 0) {
            report({DataFile::Event, static_cast<int>(r), "in use, but no booking's chain holds it", Kind::Unchained});
        }
    }
    return chains;
}

}  // namespace snapshot
