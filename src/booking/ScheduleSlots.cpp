/*
 * Converts a schedule record's two packed texts into arrays indexed from 1 and back, one flag
 * character and six data characters to a slot.
 */
#include "booking/ScheduleSlots.h"

void splitSlots(const RoomScheduleRecord& schedule, PerSlot<char>& flags, PerSlot<std::string>& cells) {
    const std::string data = schedule.SlotData.str();
    for (int i = 1; i <= kSlots; ++i) {
        flags[i] = schedule.SlotFlags[static_cast<std::size_t>(i - 1)];
        // Slot 3 takes the six characters from offset 12.
        cells[i] = data.substr(static_cast<std::size_t>(6 * (i - 1)), 6);
    }
}

void joinSlots(const PerSlot<char>& flags, const PerSlot<std::string>& cells, RoomScheduleRecord& schedule) {
    std::string text;
    std::string data;
    for (int i = 1; i <= kSlots; ++i) {
        text += flags[i];
        data += padTo(cells[i], 6);
    }
    schedule.SlotFlags = text;
    schedule.SlotData = data;
}
