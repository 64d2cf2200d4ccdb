#pragma once
// What the board draws: the booked stretches of each room and day, within
// the half hours a booking can hold (07:00 to 24:00).
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "export/Board.h"
#include "time/EventSpan.h"

namespace exporter {

constexpr int kBoardFirstSlot = 13;  // 07:00
constexpr int kBoardEndSlot = kMidnightSlot;

struct Booked {
    std::size_t room = 0;  // in the board's rooms
    int day = 0;           // in the board's days
    int first = 0;         // slots [first, end)
    int end = 0;
    // More than one only where damaged files let events overlap.
    std::vector<const Entry*> events;
};

class DayGrid {
public:
    // Entries of other rooms or days are left out; `entries` must outlive it.
    DayGrid(const Board& board, const std::vector<Entry>& entries);
    // The stretches of room `room`, by day and time.
    std::span<const Booked> of(std::size_t room) const;

private:
    std::vector<Booked> booked_;       // by room, day and time
    std::vector<std::size_t> starts_;  // by room: where its stretches start, and one past the last room
};

// Whom a stretch is booked for: "SMITH JB", or several names with "; ".
std::string whoOf(const Booked& booked);
// Its events' notes, "; " between them; empty when none has any.
std::string notesOf(const Booked& booked);
// "09:00–10:30".
std::string spanOf(const Booked& booked);

}  // namespace exporter
