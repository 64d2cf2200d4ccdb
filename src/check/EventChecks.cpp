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

// The marks let leading and trailing blanks be seen in the report.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The event's date and times; its span when they are times of day.
std::optional<SlotSpan> checkTimes(Context& c, int r) {
    // Record numbers count from 1, the vector from 0.
    const EventRecord& e = c.s.events[static_cast<std::size_t>(r - 1)];
    // A bad date is reported but does not end the check: the times can still give a span.
    if (!snapshot::isDateText(e.EventDate.str())) {
        c.report({DataFile::Event, r, "date " + quoted(e.EventDate.str()) + " is not a date YYYYMMDD", Kind::BadDate});
    }
    for (const auto& [name, time] : {std::pair{"start", e.StartTime.str()}, std::pair{"end", e.EndTime.str()}}) {
        if (!snapshot::isTimeOfDay(time)) {
            c.report({DataFile::Event, r, std::string(name) + " time " + quoted(time) + " is not a time of day",
                      Kind::BadTime});
            // The first bad time ends the check, so an event with two bad times gets one report.
            // Without a span, neither its slots nor its overlaps are looked at.
            return std::nullopt;
        }
    }
    return snapshot::slotsOf(c.s, c.chains, r);
}

// Whether the event's schedule record holds its half hours for its
// booking; marks them as held by an event. An event of no booking claims
// what is booked in its span.
void checkHeld(Context& c, int r, const std::optional<SlotSpan>& span) {
    const EventRecord& e = c.s.events[static_cast<std::size_t>(r - 1)];
    const int schedRec = e.SchedRec;
    // Keeps the index into the schedules in range; a number of 0 or below is reported as well.
    if (schedRec < 1 || schedRec > static_cast<int>(c.s.schedules.size())) {
        c.report({DataFile::Event, r, "SchedRec " + std::to_string(schedRec) + " names no record of ROOMSCHD.DAT",
                  Kind::NoSchedule});
        return;
    }
    const RoomScheduleRecord& sched = c.s.schedules[static_cast<std::size_t>(schedRec - 1)];
    // Slots of another room or date say nothing about this event, so it claims none there.
    if (!(sched.RoomNo == e.RoomNo) || !(sched.SchedDate == e.EventDate)) {
        c.report({DataFile::Event, r,
                  "SchedRec " + std::to_string(schedRec) + " is for room " + snapshot::trimmed(sched.RoomNo.str()) +
                      " on " + quoted(sched.SchedDate.str()) + ", not for this event's room and date",
                  Kind::WrongSchedule});
        return;
    }
    if (!span) return;
    // The owners are indexed by the record number itself, with no 1 taken off; 0 stands for an
    // event of no booking.
    const int booking = c.chains.owner[static_cast<std::size_t>(r)];
    auto& claimed = c.claimed[static_cast<std::size_t>(schedRec)];
    bool allHeld = true;
    for (int slot = span->first; slot < span->end; ++slot) {
        const bool booked = sched.SlotFlags[static_cast<std::size_t>(slot - 1)] == kBookedFlag;
        const bool held = booked && (booking == 0 || numericValue(snapshot::slotCell(sched, slot)) == booking);
        // Claimed slot by slot, so an event that holds only part of its span still claims that
        // part.
        if (held) claimed[static_cast<std::size_t>(slot)] = true;
        allHeld = allHeld && held;
    }
    if (booking != 0 && !allHeld) {
        c.report({DataFile::Event, r,
                  "ROOMSCHD.DAT record " + std::to_string(schedRec) + " does not hold all of its half hours " +
                      snapshot::clockAt(span->first) + "-" + snapshot::clockAt(span->end) + " for booking " +
                      std::to_string(booking),
                  Kind::NotHeld});
    }
}

// An event with a usable span, under the room and date it is compared by.
struct Placed {
    std::string room;
    std::string date;
    SlotSpan span;
    int record;
};

// Sorting brings the events of one room and date together by start slot, so one pass that
// remembers a single earlier event is enough. Each event is reported at most once, even when it
// overlaps several.
void reportOverlaps(Context& c, std::vector<Placed>& placed) {
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return std::tie(a.room, a.date, a.span.first, a.record) < std::tie(b.room, b.date, b.span.first, b.record);
    });
    // Within one room and date, an event overlaps the one that reaches
    // furthest among those that start before it.
    const Placed* furthest = nullptr;
    for (const Placed& p : placed) {
        // The end slot is not part of a span. With A holding [19, 23), B [20, 21) and C [22, 24),
        // both B and C are reported against A, though C does not touch B; an event from slot 23 on
        // would not overlap A.
        if (furthest && furthest->room == p.room && furthest->date == p.date && p.span.first < furthest->span.end) {
            c.report({DataFile::Event, p.record,
                      "overlaps event " + std::to_string(furthest->record) + " in room " + snapshot::trimmed(p.room) +
                          " on " + p.date,
                      Kind::Overlap});
        }
        // A new room or date starts afresh. On an equal end the earlier event stays. The pointer
        // into the vector holds because nothing is added or moved during the loop.
        if (!furthest || furthest->room != p.room || furthest->date != p.date || p.span.end > furthest->span.end) {
            furthest = &p;
        }
    }
}

}  // namespace

void checkEvents(Context& c) {
    // One entry more than there are records, so that a record number is the index; entry 0 stays
    // unused.
    c.claimed.assign(c.s.schedules.size() + 1, {});
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < c.s.events.size(); ++i) {
        const EventRecord& e = c.s.events[i];
        // Free records are passed over but still count towards the numbers of those after them.
        if (e.isFree()) continue;
        const int r = static_cast<int>(i + 1);
        if (!c.catalogue.count(e.RoomNo.str())) {
            c.report({DataFile::Event, r, "room " + snapshot::trimmed(e.RoomNo.str()) + " is not in the room catalogue",
                      Kind::NotInCatalogue});
        }
        const auto span = checkTimes(c, r);
        // Called even without a span: the schedule record's number, room and date are checked all
        // the same.
        checkHeld(c, r, span);
        if (span) placed.push_back({e.RoomNo.str(), e.EventDate.str(), *span, r});
    }
    // Overlapping events may lie anywhere in the file, so this waits until all are placed.
    reportOverlaps(c, placed);
}

}  // namespace check
