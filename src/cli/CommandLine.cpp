#include "cli/CommandLine.h"

#include <getopt.h>

#include <string_view>

#include "snapshot/EventSlots.h"

namespace cli {

namespace {

enum LongOnly : int { kFrom = 256, kTo, kRoom, kName };

const option kOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"data-dir", required_argument, nullptr, 'd'},
    {"format", required_argument, nullptr, 'f'},
    {"from", required_argument, nullptr, kFrom},
    {"to", required_argument, nullptr, kTo},
    {"room", required_argument, nullptr, kRoom},
    {"name", required_argument, nullptr, kName},
    {nullptr, 0, nullptr, 0},
};

// The options of each part of the command line. In `optstring`, '+' stops
// at the first argument that is not an option and ':' reports a missing
// value as ':'; `filters` is whether --from, --to, --room and --name belong.
struct Part {
    const char* optstring;
    bool filters;
};
constexpr Part kTop{"+:hVd:", false};
constexpr Part kDirOnly{"+:hd:", false};
constexpr Part kExport{"+:hd:f:", true};

bool allowedIn(const Part& part, int opt) {
    if (opt >= kFrom) return part.filters;
    return std::string_view(part.optstring).find(static_cast<char>(opt), 2) != std::string_view::npos;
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
        if (opt == '?')
            return "unknown option '" + (optopt != 0 ? std::string("-") + char(optopt) : last) + "'";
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
        p.error = readOptions(subArgc, subArgv, kDirOnly, c, formatSeen);
    } else if (sub == "export") {
        c.action = Action::Export;
        p.error = readOptions(subArgc, subArgv, kExport, c, formatSeen);
        // No default: whoever reads the output has to say what it reads.
        if (p.error.empty() && c.action == Action::Export && !formatSeen) {
            p.error = "export needs --format csv or ics";
        }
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
           "       talvero check [-d DIR]\n"
           "       talvero export --format csv|ics [--from YYYYMMDD] [--to YYYYMMDD]\n"
           "                      [--room ROOM] [--name LASTNAME] [-d DIR]\n"
           "       talvero --help | --version\n"
           "\n"
           "Without a command, talvero starts its screens in a terminal of at least 80 x 24.\n"
           "\n"
           "Commands:\n"
           "  init             make the data files' empty property list in a new directory\n"
           "  check            report every problem of the data files; changes nothing\n"
           "                   (exit 0: none, 1: problems found, 2: a file cannot be read)\n"
           "  export           write the events to standard output, as CSV or iCalendar\n"
           "\n"
           "Options:\n"
           "  -d, --data-dir DIR   the directory of the data files (default: the current one)\n"
           "  -f, --format FORMAT  export: csv (a spreadsheet) or ics (a calendar program)\n"
           "      --from YYYYMMDD  export: events on this date or later\n"
           "      --to YYYYMMDD    export: events on this date or earlier\n"
           "      --room ROOM      export: events in this room only\n"
           "      --name LASTNAME  export: events booked under this last name only\n"
           "  -h, --help           show this text\n"
           "  -V, --version        show the version\n"
           "\n"
           "See talvero(1) for the screens, the data files and the settings.\n";
}

}  // namespace cli
