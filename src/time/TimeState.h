#pragma once
#include <array>
#include <cstdint>
#include <string>
#include "store/Context.h"

// What a save asks of each half hour: nothing, the slot booked, or the
// slot after the last one booked (the end of the span).
enum class SlotRequest { Free, Booked, End };

struct TimeState {
    std::string ReqStartTime;
    std::string ReqEndTime;
    std::int16_t ReqEndHour = 0;
    bool TimeRejected = false;
    PerSlot<SlotRequest> ReqSlot{};

    std::int16_t TodayCell = 0;
    std::int16_t PickedCell = 0;
    // TODAY was the calendar's last action: its CANCEL then puts today's
    // date on the booking screen.
    bool TodayWasLast = false;
};

// What the date and time logic works with.
struct TimeContext : Context {
    using Context::Context;
    TimeState time;
};
