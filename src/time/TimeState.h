#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "store/Records.h"

// What a save asks of each half hour: nothing, the slot booked, or the
// slot after the last one booked (the end of the span).
enum class SlotRequest { Free, Booked, End };

struct TimeState {
    std::string ReqStartTime;
    std::string ReqEndTime;
    std::int16_t ReqEndHour = 0;
    PerSlot<SlotRequest> ReqSlot{};
};
