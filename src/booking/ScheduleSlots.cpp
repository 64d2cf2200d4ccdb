/*
 * Unpacks the slot text of the schedule buffer, counted from 0, into per-slot arrays counted from
 * 1, and packs it again; nothing here reads or writes the file.
 */
#include "booking/ScheduleSlots.h"

#include <string>

#include "booking/BookingState.h"
#include "store/Context.h"

void splitSlots(Context& ctx, BookingState& b) {
    const RoomScheduleRecord& s = ctx.store.schedule;
    const std::string data = s.SlotData.str();
    for (int i = 1; i <= kSlots; ++i) {
        b.SlotFlag[i] = s.SlotFlags[static_cast<std::size_t>(i - 1)];
        // Slot 3 takes characters 12 to 17.
        b.SlotCell[i] = data.substr(static_cast<std::size_t>(6 * (i - 1)), 6);
    }
}

void joinSlots(Context& ctx, BookingState& b) {
    std::string flags;
    std::string data;
    for (int i = 1; i <= kSlots; ++i) {
        flags += b.SlotFlag[i];
        data += padTo(b.SlotCell[i], 6);
    }
    ctx.store.schedule.SlotFlags = flags;
    ctx.store.schedule.SlotData = data;
}
