#include "booking/ScheduleSlots.h"

#include <string>

#include "App.h"

void splitSlots(App& app) {
    const RoomScheduleRecord& s = app.store.schedule;
    const std::string data = s.SlotData.str();
    for (int i = 1; i <= kSlots; ++i) {
        app.booking.SlotFlag[slotIndex(i)] = s.SlotFlags[static_cast<std::size_t>(i - 1)];
        app.booking.SlotCell[slotIndex(i)] = data.substr(static_cast<std::size_t>(6 * (i - 1)), 6);
    }
}

void joinSlots(App& app) {
    std::string flags;
    std::string data;
    for (int i = 1; i <= kSlots; ++i) {
        flags += app.booking.SlotFlag[slotIndex(i)];
        data += padTo(app.booking.SlotCell[slotIndex(i)], 6);
    }
    app.store.schedule.SlotFlags = flags;
    app.store.schedule.SlotData = data;
}
