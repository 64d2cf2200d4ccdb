#pragma once
// `talvero export`: the events of the data files for a calendar program
// (iCalendar) or a spreadsheet (CSV), on standard output. Read-only.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace exporter {

enum class Format { Csv, Ics };

// Which events go out; an empty field lets every event through.
struct Filter {
    std::optional<std::string> from;  // YYYYMMDD, the first date
    std::optional<std::string> to;    // YYYYMMDD, the last date
    std::optional<std::string> room;  // room number, any case
    std::optional<std::string> name;  // last name, any case
};

struct Options {
    Format format = Format::Csv;
    Filter filter;
};

// Writes the matching events to `out`; events it cannot place in time are
// left out with a line on `err`. 0, or 2 when a file cannot be read.
int runExport(const Options& options, const std::filesystem::path& dataDir, std::ostream& out,
              std::ostream& err);

}  // namespace exporter
