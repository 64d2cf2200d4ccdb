#pragma once
// The half hours an event holds, and how to name them.
#include <optional>
#include <string>
#include <string_view>

#include "snapshot/Chains.h"
#include "snapshot/Snapshot.h"
#include "time/EventSpan.h"

namespace snapshot {

// A date "YYYYMMDD" that is a day of the calendar.
bool isDateText(std::string_view date);

// A time as the time lists write it: hour 01-12, a colon, 00 or 30, a or p.
bool isTimeOfDay(std::string_view time);

// Slot `slot` (1-48) of a schedule record: its 6-character booking cell.
std::string_view slotCell(const RoomScheduleRecord& record, int slot);

// The slots of event `r` (1-based), its end told from noon and midnight by
// its booking's slots; nullopt when its times are not times of day or name
// no span.
std::optional<SlotSpan> slotsOf(const Snapshot& s, const Chains& chains, int r);

// The clock time at which slot `slot` begins, 24-hour "HH:MM"; slot 47 is
// "24:00".
std::string clockAt(int slot);

}  // namespace snapshot
