#pragma once
// The 48 slots of the schedule buffer as the booking state works on them:
// SlotFlag (kBookedFlag when booked) and SlotCell (the holding booking's record
// number, 6 characters), both indexed 1-48.
#include <cstddef>

#include "store/Records.h"

struct App;

// Index of slot i (1-48) into SlotFlag, SlotCell and ReqSlot.
constexpr std::size_t slotIndex(int i) { return static_cast<std::size_t>(i); }

// SlotFlags and SlotData of the schedule buffer into SlotFlag and SlotCell.
void splitSlots(App& app);
// SlotFlag and SlotCell back into the schedule buffer.
void joinSlots(App& app);
