#pragma once
// What SAVE asks for, as the time check reads it from the three time lists.
#include <string>

#include "store/Records.h"

// What a save asks of each half hour: nothing, the slot booked, or the
// slot after the last one booked (the end of the span).
enum class SlotRequest { Free, Booked, End };

struct TimeRequest {
    std::string startTime;  // the event's StartTime: the start list's text
    std::string endTime;    // its EndTime: the end list's text, or where the duration ends
    PerSlot<SlotRequest> slots{};
};
