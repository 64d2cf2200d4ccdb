#pragma once
// Events as an iCalendar object (RFC 5545): one VEVENT each, with floating
// local start and end times, the room as LOCATION, the notes as SUMMARY
// and the person in DESCRIPTION.
#include <string>
#include <vector>

#include "export/Selection.h"

namespace exporter {

// `stamp`: the moment of the export in UTC, "YYYYMMDDTHHMMSSZ" (DTSTAMP).
std::string toIcs(const std::vector<Entry>& entries, const std::string& stamp);

// The same event gets the same UID in every export: it is made of the
// event's record number, date, start, room and last name.
std::string uidOf(const Entry& entry);

}  // namespace exporter
