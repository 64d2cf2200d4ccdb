/*
 * Looks for the first inconsistency among decoded bookings, events and schedules and puts it in
 * words. brokenLink runs three passes in a fixed order: walkChains follows the chains and fills in
 * each event's owner, holdSlots matches events to schedule slots by those owners and fills in the
 * holders, and checkSchedules looks for booked slots without a holder. A failing pass ends the
 * check, because the next one relies on a complete table. Record and slot numbers count from 1, so
 * records are read at number - 1, while owner and holder are indexed by the number itself.
 */
#include "support/Links.h"

#include <array>
#include <map>
#include <utility>

#include "booking/Booking.h"
#include "time/TimeSlots.h"

namespace fuzz {

namespace {

constexpr int kNoonSlot = 23;
constexpr int kMidnightSlot = 47;  // ends a span, holds no half hour
constexpr int kLastSlot = 46;

// A file absent from the snapshot gives no records, just as an empty one does. Record n lands at
// index n - 1, and a file of two and a half lengths gives two records.
template <typename Record>
std::vector<Record> decodeAll(const Snapshot& files, const char* name, int length) {
    std::vector<Record> records;
    const auto it = files.find(name);
    if (it == files.end()) return records;
    const std::string& bytes = it->second;
    const auto size = static_cast<std::size_t>(length);
    for (std::size_t at = 0; at + size <= bytes.size(); at += size)
        records.push_back(Record::decode(bytes.substr(at, size)));
    return records;
}

std::string no(int r) { return std::to_string(r); }

// The slot data of a slot that booking b holds: " b" padded to 6.
std::string bookingCell(int b) { return padTo(" " + std::to_string(b), 6); }

// Cells are 6 characters wide and slots count from 1: slot 3 starts at offset 12.
std::string cellOf(const RoomScheduleRecord& s, int slot) {
    return s.SlotData.str().substr(static_cast<std::size_t>(slot - 1) * 6, 6);
}

// Half-open: first 20 and end 23 stand for slots 20, 21 and 22.
struct Span {
    int first = 0;
    int end = 0;          // one past the last slot held for certain
    int possibleEnd = 0;  // "12:00p" after a morning start ends at noon or at midnight
};

std::optional<Span> spanOf(const EventRecord& e) {
    Span span;
    span.first = slotOf(e.StartTime.str());
    span.end = slotOf(e.EndTime.str());
    if (span.first < 1 || span.first > kLastSlot) return std::nullopt;
    // An end at or before the start is taken as midnight: first 30 with end 23 becomes end 47, so
    // slots 30 to 46.
    if (span.end <= span.first) span.end = kMidnightSlot;
    if (span.end > kMidnightSlot) return std::nullopt;
    // Only an end still at noon stays open: first 20 to "12:00p" gives end 23 and possibleEnd 47,
    // and holdSlots settles which one holds. Otherwise the two are equal.
    span.possibleEnd = span.end == kNoonSlot && e.EndTime == "12:00p" ? kMidnightSlot : span.end;
    return span;
}

// Which booking each event in use belongs to, from walking the chains.
std::optional<std::string> walkChains(const RecordFiles& f, std::vector<int>& owner) {
    const int events = static_cast<int>(f.events.size());
    // Indexed by event record number; 0 means no booking has claimed the event yet.
    owner.assign(f.events.size() + 1, 0);
    for (int b = 1; b <= static_cast<int>(f.bookings.size()); ++b) {
        const BookingRecord& booking = f.bookings[static_cast<std::size_t>(b - 1)];
        if (booking.isFree()) continue;
        const int count = booking.EventCount;
        if (count < 0 || count > kChainLimit) return "booking " + no(b) + " counts " + no(count) + " events";
        // The first event points back to its booking, later ones to the event before. Booking 2
        // with FirstEventRec 5 and EventCount 2 needs record 5 with EventSeq 1 and PrevRec 2; if
        // its NextRec is 9, record 9 needs EventSeq 2, PrevRec 5 and NextRec 0.
        int prev = b;
        int r = booking.FirstEventRec;
        for (int k = 1; k <= count; ++k) {
            const std::string which = "event " + no(k) + " of booking " + no(b) + " (record " + no(r) + ")";
            // The range test must come before the record is read. It also catches a chain that
            // ends early, whose NextRec of 0 arrives here as r.
            if (r < 1 || r > events || f.events[static_cast<std::size_t>(r - 1)].isFree())
                return which + " is no event in use";
            const EventRecord& e = f.events[static_cast<std::size_t>(r - 1)];
            // A chain that loops back onto itself stops here too, since its events already have an
            // owner.
            if (owner[static_cast<std::size_t>(r)] != 0)
                return which + " is on the chain of booking " + no(owner[static_cast<std::size_t>(r)]) + " too";
            owner[static_cast<std::size_t>(r)] = b;
            if (e.EventSeq != k) return which + " has EventSeq " + no(e.EventSeq);
            if (e.PrevRec != prev) return which + " has PrevRec " + no(e.PrevRec) + ", not " + no(prev);
            if (k == count && e.NextRec != 0) return which + " is the last but has NextRec " + no(e.NextRec);
            prev = r;
            r = e.NextRec;
        }
    }
    // Only once all chains are walked does a 0 left in owner prove that an event is on none.
    for (int r = 1; r <= events; ++r) {
        if (!f.events[static_cast<std::size_t>(r - 1)].isFree() && owner[static_cast<std::size_t>(r)] == 0)
            return "event " + no(r) + " is on no booking's chain";
    }
    return std::nullopt;
}

// Which event holds each slot of each schedule record (0: none).
using Holders = std::vector<std::array<int, kSlots + 1>>;

std::optional<std::string> holdSlots(const RecordFiles& f, const std::vector<int>& owner, Holders& holder) {
    const int schedules = static_cast<int>(f.schedules.size());
    holder.assign(f.schedules.size() + 1, {});
    // Kept for a second pass: whether a noon end runs on to midnight depends on slots that events
    // later in the file may hold.
    std::vector<std::pair<int, Span>> spans;  // event, span
    for (int r = 1; r <= static_cast<int>(f.events.size()); ++r) {
        const EventRecord& e = f.events[static_cast<std::size_t>(r - 1)];
        if (e.isFree()) continue;
        const std::string which = "event " + no(r);
        const int s = e.SchedRec;
        if (s < 1 || s > schedules || f.schedules[static_cast<std::size_t>(s - 1)].isFree())
            return which + " names schedule record " + no(s) + ", which is not in use";
        const RoomScheduleRecord& sched = f.schedules[static_cast<std::size_t>(s - 1)];
        if (!(sched.RoomNo == e.RoomNo && sched.SchedDate == e.EventDate))
            return which + " is room " + e.RoomNo.str() + " on " + e.EventDate.str() + ", its schedule record " +
                   no(s) + " room " + sched.RoomNo.str() + " on " + sched.SchedDate.str();
        const std::optional<Span> span = spanOf(e);
        if (!span) return which + " has no time span: " + e.StartTime.str() + "-" + e.EndTime.str();
        const std::string cell = bookingCell(owner[static_cast<std::size_t>(r)]);
        auto& held = holder[static_cast<std::size_t>(s)];
        for (int i = span->first; i < span->end; ++i) {
            if (!(sched.SlotFlags[static_cast<std::size_t>(i - 1)] == 'X' && cellOf(sched, i) == cell))
                return "slot " + no(i) + " of schedule record " + no(s) + " is not booked for " + which;
            if (held[static_cast<std::size_t>(i)] != 0)
                return "slot " + no(i) + " of schedule record " + no(s) + " is held by events " +
                       no(held[static_cast<std::size_t>(i)]) + " and " + no(r);
            held[static_cast<std::size_t>(i)] = r;
        }
        spans.emplace_back(r, *span);
    }
    // A span that may run on to midnight does when its booking has booked
    // the whole afternoon and evening there and no event holds any of it.
    for (const auto& [r, span] : spans) {
        const EventRecord& e = f.events[static_cast<std::size_t>(r - 1)];
        const RoomScheduleRecord& sched = f.schedules[static_cast<std::size_t>(e.SchedRec - 1)];
        const std::string cell = bookingCell(owner[static_cast<std::size_t>(r)]);
        auto& held = holder[static_cast<std::size_t>(e.SchedRec)];
        // All or nothing: slots 23 to 46 are tested first and marked only if each one passes.
        // Booked slots left without a holder are then reported by checkSchedules.
        bool toMidnight = span.possibleEnd > span.end;
        for (int i = span.end; i < span.possibleEnd && toMidnight; ++i) {
            toMidnight = held[static_cast<std::size_t>(i)] == 0 &&
                         sched.SlotFlags[static_cast<std::size_t>(i - 1)] == 'X' && cellOf(sched, i) == cell;
        }
        for (int i = span.end; i < span.possibleEnd && toMidnight; ++i) held[static_cast<std::size_t>(i)] = r;
    }
    return std::nullopt;
}

// Goes from slots back to events: holdSlots proves that each event has its slots, this that no
// slot is booked without an event.
std::optional<std::string> checkSchedules(const RecordFiles& f, const Holders& holder) {
    std::map<std::pair<std::string, std::string>, int> byRoomAndDate;
    for (int s = 1; s <= static_cast<int>(f.schedules.size()); ++s) {
        const RoomScheduleRecord& sched = f.schedules[static_cast<std::size_t>(s - 1)];
        if (sched.isFree()) continue;
        const std::string which = "schedule record " + no(s);
        // emplace keeps an entry already there, so on a duplicate it->second is the earlier
        // record's number.
        const auto [it, added] = byRoomAndDate.emplace(std::make_pair(sched.RoomNo.str(), sched.SchedDate.str()), s);
        if (!added) return which + " has the room and date of schedule record " + no(it->second);
        bool booked = false;
        for (int i = 1; i <= kSlots; ++i) {
            const char flag = sched.SlotFlags[static_cast<std::size_t>(i - 1)];
            if (flag == 'X') {
                booked = true;
                if (holder[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)] == 0)
                    return "slot " + no(i) + " of " + which + " is booked for no event";
            } else if (flag != ' ' || cellOf(sched, i) != kFreeSlotData) {
                return "free slot " + no(i) + " of " + which + " is not blank with the free marker";
            }
        }
        if (!booked) return which + " is in use with no slot booked";
    }
    return std::nullopt;
}

}  // namespace

RecordFiles recordFiles(const Snapshot& files) {
    return {decodeAll<BookingRecord>(files, "BOOKING.DAT", kBookingRecordLength),
            decodeAll<EventRecord>(files, "EVENT.DAT", kEventRecordLength),
            decodeAll<RoomScheduleRecord>(files, "ROOMSCHD.DAT", kScheduleRecordLength)};
}

std::optional<std::string> brokenLink(const RecordFiles& files) {
    std::vector<int> owner;
    if (auto broken = walkChains(files, owner)) return broken;
    Holders holder;
    if (auto broken = holdSlots(files, owner, holder)) return broken;
    return checkSchedules(files, holder);
}

}  // namespace fuzz
