// Each event in use: its date, times and room, whether its schedule record
// holds its half hours for its booking, and events that overlap.
#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "check/Checks.h"
#include "snapshot/EventSlots.h"
#include "snapshot/Trim.h"
#include "store/Numbers.h"

namespace check {

namespace {

using snapshot::DataFile;
using snapshot::Kind;

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Record numbers count from 1 and the vector from 0, so r must lie between 1 and the number of
// events.
const EventRecord& eventOf(const Context& c, int r) { return c.files.events[static_cast<std::size_t>(r - 1)]; }

// The event's date and times.
void checkTimes(Context& c, int r) {
    const EventRecord& e = eventOf(c, r);
    if (!snapshot::isDateText(e.EventDate.str())) {
        c.report({DataFile::Event, r, "date " + quoted(e.EventDate.str()) + " is not a date YYYYMMDD", Kind::BadDate});
    }
    for (const auto& [name, time] : {std::pair{"start", e.StartTime.str()}, std::pair{"end", e.EndTime.str()}}) {
        if (!snapshot::isTimeOfDay(time)) {
            c.report({DataFile::Event, r, std::string(name) + " time " + quoted(time) + " is not a time of day",
                      Kind::BadTime});
            // One finding per event is enough: with both times bad, only the start is reported.
            return;
        }
    }
}

// Whether the event's schedule record `sched` holds its half hours for its
// booking; marks them as held by an event. An event of no booking claims
// what is booked in its span.
void checkHeld(Context& c, int r, const RoomScheduleRecord& sched, const std::optional<SlotSpan>& span,
               Claimed& claimed) {
    const EventRecord& e = eventOf(c, r);
    const int schedRec = e.SchedRec;
    if (!(sched.RoomNo == e.RoomNo) || !(sched.SchedDate == e.EventDate)) {
        c.report({DataFile::Event, r,
                  "SchedRec " + std::to_string(schedRec) + " is for room " + snapshot::trimmed(sched.RoomNo.str()) +
                      " on " + quoted(sched.SchedDate.str()) + ", not for this event's room and date",
                  Kind::WrongSchedule});
        // Nothing is claimed for an event that points at the wrong record, so slots booked there
        // for it can also turn up as held by no event.
        return;
    }
    // Without a span there are no half hours to compare or claim.
    if (!span) return;
    const int booking = c.chains.owner[static_cast<std::size_t>(r)];
    bool allHeld = true;
    for (int slot = span->first; slot < span->end; ++slot) {
        const bool booked = sched.SlotFlags[static_cast<std::size_t>(slot - 1)] == kBookedFlag;
        // With an owner known, the flag and the booking number in the cell must both agree. Owner
        // 0 means no booking was found for the event, so the flag alone decides.
        const bool held = booked && (booking == 0 || numericValue(snapshot::slotCell(sched, slot)) == booking);
        if (held) claimed[static_cast<std::size_t>(slot)] = true;
        allHeld = allHeld && held;
    }
    // An event without a booking only marks its claims; there is no booking number its slots could
    // fail to match.
    if (booking != 0 && !allHeld) {
        c.report({DataFile::Event, r,
                  "ROOMSCHD.DAT record " + std::to_string(schedRec) + " does not hold all of its half hours " +
                      snapshot::clockAt(span->first) + "-" + snapshot::clockAt(span->end) + " for booking " +
                      std::to_string(booking),
                  Kind::NotHeld});
    }
}

struct Placed {
    FixedText<10> room;
    FixedText<8> date;
    SlotSpan span;
    int record;
};

// Sorting by room, date and start lets a single pass find the overlaps. Each event is reported at
// most once, against the furthest-reaching one before it, so not every overlapping pair is listed.
void reportOverlaps(Context& c, std::vector<Placed>& placed) {
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return std::tuple{a.room.view(), a.date.view(), a.span.first, a.record} <
               std::tuple{b.room.view(), b.date.view(), b.span.first, b.record};
    });
    // Within one room and date, an event overlaps the one that reaches
    // furthest among those that start before it.
    const Placed* furthest = nullptr;
    for (const Placed& p : placed) {
        if (furthest && furthest->room == p.room && furthest->date == p.date && p.span.first < furthest->span.end) {
            c.report({DataFile::Event, p.record,
                      "overlaps event " + std::to_string(furthest->record) + " in room " +
                          snapshot::trimmed(p.room.view()) + " on " + p.date.str(),
                      Kind::Overlap});
        }
        // The furthest end is kept, not the latest start. With spans 1-10, 2-4 and 6-8, the third
        // is clear of the second but still overlaps the first. A new room or date starts afresh.
        if (!furthest || !(furthest->room == p.room) || !(furthest->date == p.date) ||
            p.span.end > furthest->span.end) {
            furthest = &p;
        }
    }
}

}  // namespace

// Works in two passes over the events and one over the schedule file. The first pass checks what
// an event shows by itself and counts the events per schedule record, the second groups their
// numbers by that record, and the schedule pass then compares each record with its own group.
// Overlaps come last, once every event with a span has been placed.
void checkEvents(Context& c) {
    const std::vector<EventRecord>& events = c.files.events;
    const auto schedules = static_cast<int>(c.source.length(DataFile::Schedule) / kScheduleRecordLength);
    std::vector<Placed> placed;
    auto place = [&](int r, const std::optional<SlotSpan>& span) {
        if (span) placed.push_back({eventOf(c, r).RoomNo, eventOf(c, r).EventDate, *span, r});
    };
    // The events of each schedule record, in record order, so that each
    // record is checked once as it is read: those of record s are
    // named[begin[s]] up to named[begin[s + 1]].
    std::vector<int> begin(static_cast<std::size_t>(schedules) + 2, 0);
    for (std::size_t i = 0; i < events.size(); ++i) {
        const EventRecord& e = events[i];
        if (e.isFree()) continue;
        const int r = static_cast<int>(i + 1);
        if (!c.inCatalogue(e.RoomNo)) {
            c.report({DataFile::Event, r,
                      "room " + snapshot::trimmed(e.RoomNo.view()) + " is not in the room catalogue",
                      Kind::NotInCatalogue});
        }
        checkTimes(c, r);
        if (e.SchedRec >= 1 && e.SchedRec <= schedules) {
            // Counting one place further on makes the running sum below give start positions. With
            // three schedule records, two events naming record 1 and one naming record 3, the
            // counts 0 0 2 0 1 become 0 0 2 2 3: record 1 has places 0 and 1, record 2 none,
            // record 3 place 2.
            ++begin[static_cast<std::size_t>(e.SchedRec) + 1];
            continue;
        }
        c.report({DataFile::Event, r, "SchedRec " + std::to_string(e.SchedRec) + " names no record of ROOMSCHD.DAT",
                  Kind::NoSchedule});
        // An event without a usable schedule record can still overlap others, so it is placed
        // here; the rest are placed when their record is read.
        place(r, snapshot::slotsOf(c.files, c.chains, r, 0));
    }
    for (std::size_t s = 1; s < begin.size(); ++s) begin[s] += begin[s - 1];
    std::vector<int> named(static_cast<std::size_t>(begin.back()));
    // A copy serves as the next free place of each group, since begin itself is still needed for
    // the group limits.
    std::vector<int> filled(begin.begin(), begin.end() - 1);
    for (std::size_t i = 0; i < events.size(); ++i) {
        const EventRecord& e = events[i];
        // This has to be the same test as in the counting pass, or the groups would not fit the
        // places counted for them.
        if (!e.isFree() && e.SchedRec >= 1 && e.SchedRec <= schedules)
            named[static_cast<std::size_t>(filled[static_cast<std::size_t>(e.SchedRec)]++)] = static_cast<int>(i + 1);
    }

    c.source.forEachRecord(DataFile::Schedule, [&](int s, std::string_view bytes) {
        const RoomScheduleRecord sched = RoomScheduleRecord::decode(std::string(bytes));
        Claimed claimed{};
        const auto from = static_cast<std::size_t>(begin[static_cast<std::size_t>(s)]);
        const auto to = static_cast<std::size_t>(begin[static_cast<std::size_t>(s) + 1]);
        for (std::size_t k = from; k < to; ++k) {
            const int r = named[k];
            const auto span = snapshot::slotsOf(c.files, c.chains, r, snapshot::noonHolder(sched));
            checkHeld(c, r, sched, span, claimed);
            place(r, span);
        }
        // Runs after the loop, when claimed holds the slots of every event naming this record. A
        // free record is not checked itself, though events that name it were compared with it
        // above.
        if (!sched.isFree()) checkSchedule(c, s, sched, claimed);
    });
    checkSchedulesStoredTwice(c);
    reportOverlaps(c, placed);
}

}  // namespace check
