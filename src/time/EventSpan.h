#pragma once
// The half hours an event holds, from its start and end times as stored.
#include <functional>
#include <optional>
#include <string_view>

constexpr int kNoonSlot = 23;
// The end of a booking that runs to midnight; no booking holds it.
constexpr int kMidnightSlot = 47;

// Slots [first, end).
struct SlotSpan {
    int first = 0;
    int end = 0;
};

// "12:00p" ends both an event to noon and one to midnight. After an
// afternoon start it is midnight; after a morning start it is midnight when
// `heldFromNoon` says the booking holds the half hour from noon for this
// event (asked only then). nullopt when the start names no slot a booking
// can hold.
std::optional<SlotSpan> eventSpan(std::string_view start, std::string_view end,
                                  const std::function<bool()>& heldFromNoon);
