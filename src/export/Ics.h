#pragma once
// Events as an iCalendar object (RFC 5545): one VEVENT each, with floating
// local start and end times, the room as LOCATION, the notes as SUMMARY
// and the person in DESCRIPTION. DTSTAMP, when the event was last revised,
// is the day its booking was made: the same events give the same text, so
// a feed that did not change is not rewritten.
#include <string>
#include <vector>

#include "export/Selection.h"

namespace exporter {

std::string toIcs(const std::vector<Entry>& entries);

// The same an event at a time, for a writer that writes as it goes: the
// calendar's head, each event's VEVENT, then the tail.
struct IcsFrame {
    std::string head;
    std::string tail;
};
IcsFrame icsFrame();
std::string icsEvent(const Entry& entry);

// The same event gets the same UID in every export: it is made of the
// event's record number, date, start, room and last name.
std::string uidOf(const Entry& entry);

}  // namespace exporter
