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

// Decides whether an option that getopt_long recognised belongs to this part. For options with a
// letter this matters for the long spelling: 'check -f csv' already fails inside getopt as
// unknown, while 'check --format csv' comes back as 'f' and is refused here.
bool allowedIn(const Part& part, int opt) {
    if (opt >= kFrom) return (part.longOnly & bit(static_cast<LongOnly>(opt))) != 0;
    // The search starts at 2 to pass over the leading \"+:\", which every optstring here must
    // keep.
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

// A date as the files keep it, YYYYMMDD, from that or from YYYY-MM-DD (as
// the CSV writes it); nullopt when it is neither.
std::optional<std::string> storedDate(const std::string& value) {
    std::string date = value;
    if (date.size() == 10 && date[4] == '-' && date[7] == '-')
        date = date.substr(0, 4) + date.substr(5, 2) + date.substr(8);
    if (!snapshot::isDateText(date)) return std::nullopt;
    return date;
}

// Sets `date` from the option's value; returns the error, or "".
std::string readDate(const char* option, const std::string& value, std::optional<std::string>& date) {
    date = storedDate(value);
    if (date) return "";
    return std::string(option) + " wants a date YYYYMMDD or YYYY-MM-DD, not '" + value + "'";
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
        case 'h':
            command.helpFor = command.action;
            command.action = Action::Help;
            return "";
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
        case kFrom: error = readDate("--from", optarg, ex.filter.from); break;
        case kTo: error = readDate("--to", optarg, ex.filter.to); break;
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

// What --help says, in pieces that name the parts of the command line they
// belong to, so that a command's own usage and the whole one agree.
constexpr unsigned partOf(Action action) { return 1u << static_cast<unsigned>(action); }
constexpr unsigned kTopLevel = partOf(Action::Screens);
constexpr unsigned kEveryPart = kTopLevel | partOf(Action::Init) | partOf(Action::Check) | partOf(Action::Export);

// The whole usage (Screens) shows every piece.
bool belongs(unsigned parts, Action command) { return command == Action::Screens || (parts & partOf(command)) != 0; }

struct UsageLine {
    unsigned parts;
    const char* text;  // further lines after '\n'
};

const UsageLine kSynopsis[] = {
    {kTopLevel, "talvero [-d DIR]"},
    {partOf(Action::Init), "talvero init [-d DIR]"},
    {partOf(Action::Check), "talvero check [--all] [-d DIR]"},
    {partOf(Action::Export),
     "talvero export --format csv|ics [--from YYYYMMDD] [--to YYYYMMDD]\n"
     "                      [--room ROOM] [--name LASTNAME] [--raw] [-d DIR]"},
    {partOf(Action::Export),
     "talvero export --format ics --feeds DIR [--days N] [--from YYYYMMDD]\n"
     "                      [--to YYYYMMDD] [-d DIR]"},
    {kTopLevel, "talvero --help | --version"},
};

struct CommandHelp {
    Action command;
    const char* name;
    const char* text;
};

const CommandHelp kCommands[] = {
    {Action::Init, "init", "make the data files' empty property list in a new directory"},
    {Action::Check, "check",
     "report the problems of the data files; changes nothing\n"
     "(exit 0: none, 1: problems found, 2: a file cannot be read)"},
    {Action::Export, "export",
     "write the events to standard output, as CSV or iCalendar\n"
     "(exit 1: an event was left out, 2: a file cannot be read)"},
};

struct OptionHelp {
    unsigned parts;
    const char* names;
    const char* text;  // further lines after '\n'
};

const OptionHelp kOptionHelp[] = {
    {kEveryPart, "-d, --data-dir DIR", "the data directory (default: the current one)"},
    {partOf(Action::Export), "-f, --format FORMAT", "csv (a spreadsheet) or ics (a calendar program)"},
    {partOf(Action::Export), "    --from YYYYMMDD", "events on this date or later (also YYYY-MM-DD)"},
    {partOf(Action::Export), "    --to YYYYMMDD", "events on this date or earlier (also YYYY-MM-DD)"},
    {partOf(Action::Export), "    --room ROOM", "events in this room only"},
    {partOf(Action::Export), "    --name LASTNAME", "events booked under this last name only"},
    {partOf(Action::Export), "    --raw", "CSV cells as stored, also those a spreadsheet\nwould run as formulas"},
    {partOf(Action::Export), "    --feeds DIR",
     "a calendar per room, one per person and all.ics,\nwritten into DIR instead of standard output, and the\n"
     "room board: index.html and a page per room"},
    {partOf(Action::Export), "    --days N", "the days the board shows, from today (default 7)"},
    {partOf(Action::Check), "    --all", "every problem, not a few of each kind"},
    {kEveryPart, "-h, --help", "show this text"},
    {kTopLevel, "-V, --version", "show the version"},
};

// "  NAME" padded to `width`, then the text, its further lines indented as
// far.
std::string helpEntry(const std::string& name, std::size_t width, const std::string& text) {
    const std::string indent(2 + width, ' ');
    std::string entry = "  " + name + std::string(width > name.size() ? width - name.size() : 1, ' ');
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        entry += text.substr(start, end - start) + "\n";
        if (end == std::string::npos) return entry;
        entry += indent;
        start = end + 1;
    }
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

std::string usage(Action command) {
    std::string text;
    const char* lead = "Usage: ";
    for (const UsageLine& line : kSynopsis) {
        if (!belongs(line.parts, command)) continue;
        text += lead + std::string(line.text) + "\n";
        lead = "       ";
    }
    text += "\n";
    if (command == Action::Screens) {
        text += "Without a command, talvero starts its screens in a terminal of at least 80 x 24.\n\nCommands:\n";
    }
    for (const CommandHelp& c : kCommands) {
        if (command == Action::Screens || command == c.command) text += helpEntry(c.name, 17, c.text);
    }
    text += "\nOptions:\n";
    for (const OptionHelp& option : kOptionHelp) {
        if (!belongs(option.parts, command)) continue;
        // In the whole text, an option of one command says whose it is.
        std::string prefix;
        for (const CommandHelp& c : kCommands) {
            if (command == Action::Screens && option.parts == partOf(c.command)) prefix = std::string(c.name) + ": ";
        }
        text += helpEntry(option.names, 21, prefix + option.text);
    }
    text += "\nSee talvero(1) for the screens, the data files and the settings.\n";
    return text;
}

}  // namespace cli
