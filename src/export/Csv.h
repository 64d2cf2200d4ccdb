#pragma once
// Events as CSV (RFC 4180): a header row, then one row per event, CR LF
// line ends, UTF-8.
#include <string>
#include <vector>

#include "export/Selection.h"

namespace exporter {

std::string toCsv(const std::vector<Entry>& entries);

}  // namespace exporter
