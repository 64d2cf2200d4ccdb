#pragma once
// The 48 slots of a schedule record as the booking logic works on them:
// a flag (kBookedFlag when booked) and a cell (the holding booking's record
// number, 6 characters) each, indexed 1-48.
#include <string>

#include "store/Records.h"

// SlotFlags and SlotData of `schedule` into `flags` and `cells`.
void splitSlots(const RoomScheduleRecord& schedule, PerSlot<char>& flags, PerSlot<std::string>& cells);
// `flags` and `cells` back into `schedule`.
void joinSlots(const PerSlot<char>& flags, const PerSlot<std::string>& cells, RoomScheduleRecord& schedule);
