/*
 * Checks date and time texts and works out which half hours of a schedule record an event holds.
 * slotsOf refuses malformed times and leaves the span to eventSpan, giving it a callback that
 * tells whether the booking holds on from noon to midnight. That callback relies on owner and held
 * as walkChains filled them for the same files.
 */
#include "snapshot/EventSlots.h"

#include <cctype>
#include <cstdio>

#include "store/Numbers.h"
#include "time/Dates.h"

namespace snapshot {

namespace {

bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

bool isDateText(std::string_view d) {
    if (d.size() != 8) return false;
    for (char ch : d) {
        if (!digit(ch)) return false;
    }
    // All eight characters are digits by now, so stoi cannot throw.
    const int year = std::stoi(std::string(d.substr(0, 4)));
    const int month = std::stoi(std::string(d.substr(4, 2)));
    const int day = std::stoi(std::string(d.substr(6, 2)));
    return day >= 1 && day <= daysInMonth(month, year);
}

bool isTimeOfDay(std::string_view t) {
    if (t.size() != 6 || !digit(t[0]) || !digit(t[1]) || t[2] != ':') return false;
    const int hour = (t[0] - '0') * 10 + (t[1] - '0');
    const std::string_view minutes = t.substr(3, 2);
    return hour >= 1 && hour <= 12 && (minutes == "00" || minutes == "30") && (t[5] == 'a' || t[5] == 'p');
}

std::string_view slotCell(const RoomScheduleRecord& record, int slot) {
    // Slots count from 1: slot 1 starts at offset 0, slot 48 at 282. The view points into the
    // record and must not outlive it.
    return std::string_view(record.SlotData.data() + 6 * (slot - 1), 6);
}

std::optional<SlotSpan> slotsOf(const BookingFiles& f, const Chains& chains, int r, double noonHolder) {
    const EventRecord& e = f.events[static_cast<std::size_t>(r - 1)];
    const std::string start = e.StartTime.str();
    const std::string end = e.EndTime.str();
    if (!isTimeOfDay(start) || !isTimeOfDay(end)) return std::nullopt;
    // Midnight when the booking holds noon in this record and none of its
    // other events here starts at noon.
    auto heldFromNoon = [&] {
        const int b = chains.owner[static_cast<std::size_t>(r)];
        if (b == 0 || noonHolder != b) return false;
        int other = f.bookings[static_cast<std::size_t>(b - 1)].FirstEventRec;
        // held counts only events the walk accepted, so this stays in range even when the chain
        // breaks further on.
        for (int k = 0; k < chains.held[static_cast<std::size_t>(b)]; ++k) {
            const EventRecord& o = f.events[static_cast<std::size_t>(other - 1)];
            if (other != r && o.SchedRec == e.SchedRec && o.StartTime == "12:00p") return false;
            other = o.NextRec;
        }
        return true;
    };
    return eventSpan(start, end, heldFromNoon);
}

double noonHolder(const RoomScheduleRecord& record) { return numericValue(slotCell(record, kNoonSlot)); }

std::string clockAt(int slot) {
    // Slot 1 gives 60 minutes, "01:00"; slot 47 gives 1440, "24:00".
    const int minutes = (slot + 1) * 30;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60, minutes % 60);
    return text;
}

}  // namespace snapshot
