#pragma once
// The 48 slots of the schedule buffer as the booking state works on them:
// SlotFlag (kBookedFlag when booked) and SlotCell (the holding booking's record
// number, 6 characters), both indexed 1-48.
#include "store/Records.h"

struct BookingState;
struct Context;

// SlotFlags and SlotData of the schedule buffer into SlotFlag and SlotCell.
void splitSlots(Context& ctx, BookingState& b);
// SlotFlag and SlotCell back into the schedule buffer.
void joinSlots(Context& ctx, BookingState& b);
