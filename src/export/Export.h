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
    // CSV cells as stored, without the quote mark that keeps a spreadsheet
    // from running a cell as a formula.
    bool raw = false;
    // Calendars written into this directory instead of `out`, and the room
    // board beside them.
    std::optional<std::filesystem::path> feeds;
    // The days the board shows, from today on; unset, a week.
    std::optional<int> days;
    // The board's first day, YYYYMMDD; unset, today.
    std::optional<std::string> today;
};

// Exit statuses.
enum Status : int { kExported = 0, kEventsLeftOut = 1, kFailed = 2 };

// Writes the matching events to `out` (or the feeds), each as it goes;
// each event left out is named on `err`. A change that did not finish is
// undone in memory first, and said on `err`. A file that the others need
// and that is missing is named on `err`, and nothing is written (kFailed).
int runExport(const Options& options, const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err);

}  // namespace exporter
