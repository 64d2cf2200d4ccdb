#include "booking/ScheduleSlots.h"

#include <string>

#include "booking/BookingState.h"

void splitSlots(BookingState& b, const RoomScheduleRecord& s) {
    const std::string data = s.SlotData.str();
    for (int i = 1; i <= kSlots; ++i) {
        b.SlotFlag[i] = s.SlotFlags[static_cast<std::size_t>(i - 1)];
        b.SlotCell[i] = data.substr(static_cast<std::size_t>(6 * (i - 1)), 6);
    }
}

void joinSlots(const BookingState& b, RoomScheduleRecord& schedule) {
    std::string flags;
    std::string data;
    for (int i = 1; i <= kSlots; ++i) {
        flags += b.SlotFlag[i];
        data += padTo(b.SlotCell[i], 6);
    }
    schedule.SlotFlags = flags;
    schedule.SlotData = data;
}
