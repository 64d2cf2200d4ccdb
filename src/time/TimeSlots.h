#pragma once
// Half-hour TimeSlots, the three pick lists and the time check of a save.
// Slot k is the half hour that begins (k + 1) x 30 minutes after midnight:
// slot 13 begins at 07:00, slot 46 at 23:30, slot 47 (midnight) only ever
// marks the end of a booking.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "time/TimeRequest.h"
#include "time/TimeTable.h"

// 24-hour hour of a 6-character time ("01:30p" gives 13, "12:00p" 12).
int hour24(std::string_view time);
// The slot that begins at a 6-character time.
int slotOf(std::string_view time);
// The 6-character time at which slot k begins, as the time lists write it
// ("07:00a"); slotOf's inverse.
std::string slotTime(int k);

// The entries of the booking screen's start-time, end-time and duration
// lists, in order.
std::vector<std::string> startTimeChoices();
std::vector<std::string> endTimeChoices();
std::vector<std::string> durationChoices();

// The warning a time check refused the times with, for the screen to show;
// nullopt when they pass.
using TimeRefusal = std::optional<std::string>;

// What the time check of SAVE makes of the three list texts: the request,
// or the warning it refused them with.
struct CheckedTimes {
    TimeRefusal refusal;
    TimeRequest request;  // when there is no refusal
};
CheckedTimes checkRequestedTimes(const std::string& startText, const std::string& endText,
                                 const std::string& durationText);
// A time whose first character is a blank gets a leading "0" instead.
std::string zeroPadHour(const std::string& time);
