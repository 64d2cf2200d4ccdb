#pragma once
// The 48 slots of a schedule record as the booking state works on them:
// SlotFlag (kBookedFlag when booked) and SlotCell (the holding booking's record
// number, 6 characters), both indexed 1-48.
#include "store/Records.h"

struct BookingState;

// SlotFlags and SlotData of `schedule` into SlotFlag and SlotCell.
void splitSlots(BookingState& b, const RoomScheduleRecord& schedule);
// SlotFlag and SlotCell back into `schedule`.
void joinSlots(const BookingState& b, RoomScheduleRecord& schedule);
