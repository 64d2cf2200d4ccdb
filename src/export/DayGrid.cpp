/*
 * Turns the entries into the booked stretches the board draws, each tied to a room and day by
 * index and cut to the board's slots. The constructor does the work in order: match, clip, sort,
 * merge overlaps, then index by room, so that of() only cuts a slice. The text functions below
 * read the entries through the pointers a stretch holds.
 */
#include "export/DayGrid.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

#include "snapshot/EventSlots.h"

namespace exporter {

DayGrid::DayGrid(const Board& board, const std::vector<Entry>& entries) {
    std::unordered_map<std::string, std::size_t> roomIndex;
    for (std::size_t i = 0; i < board.rooms.size(); ++i) roomIndex.emplace(board.rooms[i].number, i);
    std::map<std::string, int> dayIndex;
    for (std::size_t i = 0; i < board.days.size(); ++i) dayIndex.emplace(board.days[i], static_cast<int>(i));

    std::vector<Booked> found;
    for (const Entry& e : entries) {
        const auto day = dayIndex.find(e.date);
        if (day == dayIndex.end()) continue;
        const auto room = roomIndex.find(e.room);
        if (room == roomIndex.end()) continue;
        const int first = std::max(e.span.first, kBoardFirstSlot);
        const int end = std::min(e.span.end, kBoardEndSlot);
        // An entry wholly outside the board's slots ends up with first at or past end and is
        // dropped here.
        if (first < end) found.push_back({room->second, day->second, first, end, {&e}});
    }
    std::stable_sort(found.begin(), found.end(), [](const Booked& a, const Booked& b) {
        return std::tie(a.room, a.day, a.first) < std::tie(b.room, b.day, b.first);
    });
    for (Booked& b : found) {
        Booked* last = booked_.empty() ? nullptr : &booked_.back();
        // The sort puts overlapping stretches next to each other, so comparing with the last one
        // is enough. Slots [18, 21) and [20, 24) become [18, 24); [18, 21) and [21, 24) only touch
        // and stay two.
        if (last && last->room == b.room && last->day == b.day && b.first < last->end) {
            last->end = std::max(last->end, b.end);
            last->events.push_back(b.events.front());
        } else {
            booked_.push_back(std::move(b));
        }
    }
    starts_.assign(board.rooms.size() + 1, booked_.size());
    for (std::size_t i = booked_.size(); i-- > 0;) starts_[booked_[i].room] = i;
    // A room without stretches takes the start of the next room, which makes its slice empty. With
    // stretches in rooms 0, 0 and 2 of three, starts_ goes from 0, 3, 2, 3 to 0, 2, 2, 3.
    for (std::size_t r = board.rooms.size(); r-- > 0;) starts_[r] = std::min(starts_[r], starts_[r + 1]);
}

// `room` must be below the board's room count, since the entry after it is read too.
std::span<const Booked> DayGrid::of(std::size_t room) const {
    return std::span<const Booked>(booked_).subspan(starts_[room], starts_[room + 1] - starts_[room]);
}

namespace {

std::string joined(const Booked& booked, std::string (*part)(const Entry&)) {
    std::string out;
    for (const Entry* e : booked.events) {
        const std::string text = part(*e);
        if (text.empty()) continue;
        if (!out.empty()) out += "; ";
        out += text;
    }
    return out;
}

}  // namespace

std::string whoOf(const Booked& booked) {
    return joined(booked,
                  [](const Entry& e) { return e.initials.empty() ? e.lastName : e.lastName + " " + e.initials; });
}

std::string notesOf(const Booked& booked) {
    return joined(booked, [](const Entry& e) { return e.notes; });
}

std::string spanOf(const Booked& booked) {
    return snapshot::clockAt(booked.first) + "\u2013" + snapshot::clockAt(booked.end);
}

}  // namespace exporter
