#pragma once
// Events as CSV (RFC 4180): a header row, then one row per event, CR LF
// line ends, UTF-8. The last column is the event's calendar UID.
#include <string>
#include <vector>

#include "export/Selection.h"

namespace exporter {

// A cell that begins with =, +, -, @, Tab or CR gets a leading ' so that a
// spreadsheet shows it instead of running it as a formula; `raw` writes
// every cell as stored.
std::string toCsv(const std::vector<Entry>& entries, bool raw);

// The same a row at a time, for a writer that writes as it goes: the
// header row, then one row per event.
extern const std::string kCsvHeader;
std::string csvRow(const Entry& entry, bool raw);

}  // namespace exporter
