/*
 * Turns the texts of the time lists into half-hour slot numbers and back, builds those lists, and
 * checks the times a save asks for. checkRequestedTimes first refuses missing or contradictory
 * choices, then works out the first and last slot from a duration or an end time, and marks them
 * in the request. A refusal at either step returns at once with an empty request. No state is kept
 * between calls.
 */
#include "time/TimeSlots.h"

#include <cstdio>

#include "store/Numbers.h"

namespace {

constexpr int kFirstStart = 13;  // 07:00
constexpr int kLastStart = 33;   // 17:00
constexpr int kLastSlot = 46;    // 23:30, the last half hour a booking can hold

std::string twoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// Slots up to 22 begin before noon.
std::string slotLetter(int k) { return k > 22 ? "p" : "a"; }

int leadingNumber(std::string_view text) { return wholeValue(text.substr(0, 2)); }

// The minutes are the two characters before the closing letter, so a duration, which has no
// letter, needs its own test in slotsForDuration.
bool halfPast(std::string_view time) { return time.size() >= 3 && time.substr(time.size() - 3, 2) == "30"; }

}  // namespace

int hour24(std::string_view time) {
    const int h = leadingNumber(time);
    return !time.empty() && time.back() == 'p' && h != 12 ? h + 12 : h;
}

// "01:30p" is hour 13 and half past, so 2 * 13 + 1 - 1 = 26; slot 26 begins 27 half hours after
// midnight.
int slotOf(std::string_view time) { return 2 * hour24(time) + (halfPast(time) ? 1 : 0) - 1; }

// k must be an index of kTimeTable, as nothing checks it here. Slots 23 and 47 both give "12:00p",
// which slotOf reads as 23.
std::string slotTime(int k) { return std::string(kTimeTable[static_cast<std::size_t>(k)]) + slotLetter(k); }

std::vector<std::string> startTimeChoices() {
    std::vector<std::string> list;
    for (int k = kFirstStart; k <= kLastStart; ++k) list.push_back(slotTime(k));
    return list;
}

std::vector<std::string> endTimeChoices() {
    std::vector<std::string> list{"      "};
    for (int k = kFirstStart; k <= kLastSlot; ++k) list.push_back(slotTime(k));
    return list;
}

std::vector<std::string> durationChoices() {
    std::vector<std::string> list{"     "};
    // One hour to fourteen and a half hours, in half hours.
    for (int n = 2; n <= 29; ++n) list.push_back(twoDigits(n / 2) + ":" + (n % 2 ? "30" : "00"));
    return list;
}

namespace {

// The three steps of checkRequestedTimes. checkHours takes the first two characters of
// each text.
TimeRefusal checkHours(const std::string& startHour, const std::string& endHour, const std::string& durationHour) {
    // No entry of the pick lists has the hour 00, so the hour alone shows whether a time or
    // duration was picked.
    const int sh = leadingNumber(startHour);
    const int eh = leadingNumber(endHour);
    const int dh = leadingNumber(durationHour);
    const char* warning = nullptr;
    if (sh < 1)
        warning = "Start time is required";
    else if (eh > 0 && dh > 0)
        warning = "Select End Time OR Duration";
    else if (eh == 0 && dh == 0)
        warning = "Select End Time or Duration";
    if (!warning) return std::nullopt;
    return warning;
}

TimeRefusal slotsForDuration(const std::string& start, const std::string& duration, int& first, int& last) {
    const bool half = duration.size() >= 2 && duration.substr(duration.size() - 2) == "30";
    // n counts half hours: "01:30" is 3, so from "07:00a", slot 13, the last slot booked is 15.
    const int n = 2 * leadingNumber(duration) + (half ? 1 : 0);
    first = slotOf(start);
    last = first + n - 1;
    if (last <= kLastSlot) return std::nullopt;
    return "Time is out of bounds";
}

TimeRefusal slotsToEnd(const std::string& start, const std::string& end, int& first, int& last) {
    const int sh = hour24(start);
    const int eh = hour24(end);
    const bool sHalf = halfPast(start);
    const bool eHalf = halfPast(end);
    // The end must be strictly later than the start.
    if (eh < sh || (eh == sh && eHalf <= sHalf)) return "Time conflict";
    first = slotOf(start);
    // The slot that begins at the end time is not booked: "07:00a" to "08:30a" takes slots 13 to
    // 15, not 16.
    last = slotOf(end) - 1;
    return std::nullopt;
}

}  // namespace

CheckedTimes checkRequestedTimes(const std::string& startText, const std::string& endText,
                                 const std::string& durationText) {
    if (TimeRefusal refusal = checkHours(startText.substr(0, 2), endText.substr(0, 2), durationText.substr(0, 2)))
        return {refusal, {}};

    CheckedTimes checked;
    TimeRequest& request = checked.request;
    request.startTime = startText;
    int first = 0;
    int last = 0;
    const bool byDuration = leadingNumber(durationText) > 0;
    if (byDuration) {
        if (TimeRefusal refusal = slotsForDuration(startText, durationText, first, last)) return {refusal, {}};
    } else if (TimeRefusal refusal = slotsToEnd(startText, endText, first, last)) {
        return {refusal, {}};
    } else {
        request.endTime = endText;
    }

    // Only texts from the pick lists reach this point in the program, but
    // keep the table's bounds whatever the texts were.
    for (int k = first; k <= last; ++k) {
        if (k >= 1 && k <= kSlots) request.slots[k] = SlotRequest::Booked;
    }
    const int end = last + 1;
    if (end >= 1 && end <= kSlots) {
        // A booking whose last slot is 46 gets its End mark on 47, midnight. The text below needs
        // end < kSlots because kTimeTable has just kSlots entries.
        request.slots[end] = SlotRequest::End;
        // A duration ends where its End slot begins.
        if (byDuration && end < kSlots) request.endTime = slotTime(end);
    }
    return checked;
}

std::string zeroPadHour(const std::string& time) {
    if (time.empty() || time[0] != ' ') return time;
    // At most the last five characters are kept, so " 7:00a" and "  7:00a" both become "07:00a".
    return "0" + time.substr(time.size() > 5 ? time.size() - 5 : 1);
}
