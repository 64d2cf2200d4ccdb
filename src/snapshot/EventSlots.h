#pragma once
// The half hours an event holds, and how to name them.
#include <optional>
#include <string>
#include <string_view>

#include "snapshot/Chains.h"
#include "time/EventSpan.h"

namespace snapshot {

// A date "YYYYMMDD" that is a day of the calendar.
bool isDateText(std::string_view date);

// A time as the time lists write it: hour 01-12, a colon, 00 or 30, a or p.
bool isTimeOfDay(std::string_view time);

// Slot `slot` (1-48) of a schedule record: its 6-character booking cell.
std::string_view slotCell(const RoomScheduleRecord& record, int slot);

// The slots of event `r` (1-based), its end told from noon and midnight by
// its booking's slots: `noonHolder` is what the noon cell of its schedule
// record holds (0 when it names none). nullopt when its times are not
// times of day or name no span.
std::optional<SlotSpan> slotsOf(const BookingFiles& f, const Chains& chains, int r, double noonHolder);
// The booking number in a schedule record's noon cell, as slotsOf takes it.
double noonHolder(const RoomScheduleRecord& record);

// The clock time at which slot `slot` begins, 24-hour "HH:MM"; slot 47 is
// "24:00".
std::string clockAt(int slot);

}  // namespace snapshot
