#include "cli/CommandLine.h"

#include <getopt.h>

#include <optional>
#include <string_view>

#include "snapshot/EventSlots.h"

namespace cli {

namespace {

enum LongOnly : int { kFrom = 256, kTo, kRoom, kName, kAll, kRaw, kFeeds, kDays };

const option kOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"data-dir", required_argument, nullptr, 'd'},
    {"format", required_argument, nullptr, 'f'},
    {"from", required_argument, nullptr, kFrom},
    {"to", required_argument, nullptr, kTo},
    {"room", required_argument, nullptr, kRoom},
    {"name", required_argument, nullptr, kName},
    {"all", no_argument, nullptr, kAll},
    {"raw", no_argument, nullptr, kRaw},
    {"feeds", required_argument, nullptr, kFeeds},
    {"days", required_argument, nullptr, kDays},
    {nullptr, 0, nullptr, 0},
};

// The options of each part of the command line. In `optstring`, '+' stops
// at the first argument that is not an option and ':' reports a missing
// value as ':'; `longOnly` holds bit (option - kFrom) of each option
// without a letter that belongs.
struct Part {
    const char* optstring;
    unsigned longOnly;
};
constexpr unsigned bit(LongOnly opt) { return 1u << (opt - kFrom); }
constexpr Part kTop{"+:hVd:", 0};
constexpr Part kInit{"+:hd:", 0};
constexpr Part kCheck{"+:hd:", bit(kAll)};
constexpr Part kExport{"+:hd:f:",
                       bit(kFrom) | bit(kTo) | bit(kRoom) | bit(kName) | bit(kRaw) | bit(kFeeds) | bit(kDays)};

bool allowedIn(const Part& part, int opt) {
    if (opt >= kFrom) return (part.longOnly & bit(static_cast<LongOnly>(opt))) != 0;
    return std::string_view(part.optstring).find(static_cast<char>(opt), 2) != std::string_view::npos;
}

// The board shows today and up to a month after it.
constexpr int kMostDays = 31;

std::string daysError(const std::string& value, std::optional<int>& days) {
    const bool digits =
        !value.empty() && value.size() <= 2 && value.find_first_not_of("0123456789") == std::string::npos;
    days = digits ? std::stoi(value) : 0;
    if (*days >= 1 && *days <= kMostDays) return "";
    return "--days wants a number of days from 1 to " + std::to_string(kMostDays) + ", not '" + value + "'";
}

std::string dateError(const char* option, const std::string& value) {
    if (snapshot::isDateText(value)) return "";
    return std::string(option) + " wants a date YYYYMMDD, not '" + value + "'";
}

// Reads the options of one part from argv[0] on (argv[0] is the part's
// name); returns the error, or "". `formatSeen` is set by --format.
std::string readOptions(int argc, char** argv, const Part& part, Command& command, bool& formatSeen) {
    optind = 0;  // glibc: start afresh, also after an earlier parse
    opterr = 0;
    int opt = 0;
    int longIndex = -1;
    while ((opt = getopt_long(argc, argv, part.optstring, kOptions, &longIndex)) != -1) {
        // A refused or incomplete option is the last argument read.
        const std::string last = argv[optind - 1];
        if (opt == '?') return "unknown option '" + (optopt != 0 ? std::string("-") + char(optopt) : last) + "'";
        if (opt == ':') return "option '" + last + "' needs a value";
        if (!allowedIn(part, opt)) {
            const std::string name =
                longIndex >= 0 ? std::string("--") + kOptions[longIndex].name : std::string("-") + char(opt);
            return "option '" + name + "' does not belong here";
        }
        longIndex = -1;
        exporter::Options& ex = command.exportOptions;
        std::string error;
        switch (opt) {
        case 'h': command.action = Action::Help; return "";
        case 'V': command.action = Action::Version; return "";
        case 'd': command.dataDir = optarg; break;
        case 'f': {
            const std::string format = optarg;
            if (format == "csv") {
                ex.format = exporter::Format::Csv;
            } else if (format == "ics") {
                ex.format = exporter::Format::Ics;
            } else {
                return "--format is csv or ics, not '" + format + "'";
            }
            formatSeen = true;
            break;
        }
        case kFrom:
            ex.filter.from = optarg;
            error = dateError("--from", optarg);
            break;
        case kTo:
            ex.filter.to = optarg;
            error = dateError("--to", optarg);
            break;
        case kRoom: ex.filter.room = optarg; break;
        case kName: ex.filter.name = optarg; break;
        case kAll: command.checkAll = true; break;
        case kRaw: ex.raw = true; break;
        case kFeeds: ex.feeds = optarg; break;
        case kDays: error = daysError(optarg, ex.days); break;
        default: break;
        }
        if (!error.empty()) return error;
    }
    return "";
}

}  // namespace

Parsed parse(int argc, char** argv) {
    Parsed p;
    Command& c = p.command;
    bool formatSeen = false;
    p.error = readOptions(argc, argv, kTop, c, formatSeen);
    if (!p.error.empty() || c.action != Action::Screens || optind >= argc) return p;

    const std::string sub = argv[optind];
    const int subArgc = argc - optind;
    char** subArgv = argv + optind;
    if (sub == "init" || sub == "check") {
        c.action = sub == "init" ? Action::Init : Action::Check;
        p.error = readOptions(subArgc, subArgv, sub == "init" ? kInit : kCheck, c, formatSeen);
    } else if (sub == "export") {
        c.action = Action::Export;
        p.error = readOptions(subArgc, subArgv, kExport, c, formatSeen);
        // No default: whoever reads the output has to say what it reads.
        if (p.error.empty() && c.action == Action::Export && !formatSeen) {
            p.error = "export needs --format csv or ics";
        }
        const exporter::Options& ex = c.exportOptions;
        if (p.error.empty() && ex.feeds && ex.format != exporter::Format::Ics) {
            p.error = "--feeds writes calendars: it needs --format ics";
        }
        // Every room and every person has a feed: one room or one name would
        // empty the others.
        if (p.error.empty() && ex.feeds && (ex.filter.room || ex.filter.name)) {
            p.error = "--feeds writes every room and person: --room and --name do not go with it";
        }
        if (p.error.empty() && ex.days && !ex.feeds) p.error = "--days is for the board of --feeds: it needs --feeds";
    } else {
        return {c, "unknown command '" + sub + "'"};
    }
    if (p.error.empty() && c.action != Action::Help && optind < subArgc) {
        p.error = "unexpected argument '" + std::string(subArgv[optind]) + "'";
    }
    return p;
}

std::string usage() {
    return "Usage: talvero [-d DIR]\n"
           "       talvero init [-d DIR]\n"
           "       talvero check [--all] [-d DIR]\n"
           "       talvero export --format csv|ics [--from YYYYMMDD] [--to YYYYMMDD]\n"
           "                      [--room ROOM] [--name LASTNAME] [--raw] [-d DIR]\n"
           "       talvero export --format ics --feeds DIR [--days N] [--from YYYYMMDD]\n"
           "                      [--to YYYYMMDD] [-d DIR]\n"
           "       talvero --help | --version\n"
           "\n"
           "Without a command, talvero starts its screens in a terminal of at least 80 x 24.\n"
           "\n"
           "Commands:\n"
           "  init             make the data files' empty property list in a new directory\n"
           "  check            report the problems of the data files; changes nothing\n"
           "                   (exit 0: none, 1: problems found, 2: a file cannot be read)\n"
           "  export           write the events to standard output, as CSV or iCalendar\n"
           "                   (exit 1: an event was left out, 2: a file cannot be read)\n"
           "\n"
           "Options:\n"
           "  -d, --data-dir DIR   the directory of the data files (default: the current one)\n"
           "  -f, --format FORMAT  export: csv (a spreadsheet) or ics (a calendar program)\n"
           "      --from YYYYMMDD  export: events on this date or later\n"
           "      --to YYYYMMDD    export: events on this date or earlier\n"
           "      --room ROOM      export: events in this room only\n"
           "      --name LASTNAME  export: events booked under this last name only\n"
           "      --raw            export: CSV cells as stored, also those a spreadsheet\n"
           "                       would run as formulas\n"
           "      --feeds DIR      export: a calendar per room, one per person and all.ics,\n"
           "                       written into DIR instead of standard output, and the\n"
           "                       room board: index.html and a page per room\n"
           "      --days N         export: the days the board shows, from today (default 7)\n"
           "      --all            check: every problem, not a few of each kind\n"
           "  -h, --help           show this text\n"
           "  -V, --version        show the version\n"
           "\n"
           "See talvero(1) for the screens, the data files and the settings.\n";
}

}  // namespace cli
