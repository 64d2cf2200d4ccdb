/*
 * Turns stored start and end times into a half-open slot range, stretched to midnight when the end
 * is not after the start.
 */
#include "time/EventSpan.h"

#include "time/TimeSlots.h"

std::optional<SlotSpan> eventSpan(std::string_view start, std::string_view end,
                                  const std::function<bool()>& heldFromNoon) {
    SlotSpan span{slotOf(start), slotOf(end)};
    if (span.first < 1 || span.first >= kMidnightSlot) return std::nullopt;
    if (span.end <= span.first || (span.end == kNoonSlot && heldFromNoon())) span.end = kMidnightSlot;
    return span;
}
