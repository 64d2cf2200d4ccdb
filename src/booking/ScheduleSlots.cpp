#include "booking/ScheduleSlots.h"

#include <string>

#include "booking/BookingState.h"

void splitSlots(BookingContext& ctx) {
    const RoomScheduleRecord& s = ctx.store.schedule;
    const std::string data = s.SlotData.str();
    for (int i = 1; i <= kSlots; ++i) {
        ctx.booking.SlotFlag[i] = s.SlotFlags[static_cast<std::size_t>(i - 1)];
        ctx.booking.SlotCell[i] = data.substr(static_cast<std::size_t>(6 * (i - 1)), 6);
    }
}

void joinSlots(BookingContext& ctx) {
    std::string flags;
    std::string data;
    for (int i = 1; i <= kSlots; ++i) {
        flags += ctx.booking.SlotFlag[i];
        data += padTo(ctx.booking.SlotCell[i], 6);
    }
    ctx.store.schedule.SlotFlags = flags;
    ctx.store.schedule.SlotData = data;
}
