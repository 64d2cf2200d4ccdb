// The command line: what each form asks for, and the one-line refusals.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/CommandLine.h"
#include "cli/Run.h"
#include "support/TestApp.h"

namespace {

// Follows a command line from its words to what the program prints and returns. The helper here
// puts a program name in front of a test's words and builds the null-ended argv that the real
// parser takes. The result is then either squeezed into one line and compared with a table, or
// handed to the step that runs before the screens, with string streams for its output. The usage
// texts are read directly, without a parse. The argv pointers aim into the helper's own copy of
// the words, so they are collected after the insertion, which may move the strings.
cli::Parsed parse(std::vector<std::string> args) {
    args.insert(args.begin(), "talvero");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return cli::parse(static_cast<int>(args.size()), argv.data());
}

// What a parse gave, in one line: action, directory, format and filters.
std::string summary(const cli::Parsed& p) {
    // A refusal hides the rest: whatever else the command holds does not reach the comparison.
    if (!p.error.empty()) return "error: " + p.error;
    const cli::Command& c = p.command;
    // Indexed by the number behind the action, so the words have to stand in the order of
    // cli::Action. An action added there needs its word here at the same place.
    const char* actions[] = {"screens", "help", "version", "init", "check", "export"};
    std::string out = actions[static_cast<int>(c.action)];
    // Screens as the helped command stands for the general help, so '--help' alone gives plain
    // 'help' while 'check --help' gives 'help check'.
    if (c.action == cli::Action::Help && c.helpFor != cli::Action::Screens) {
        out += std::string(" ") + actions[static_cast<int>(c.helpFor)];
    }
    // Comes right after the action wherever it was typed: 'export -f csv -d x' reads 'export dir=x
    // csv'.
    if (c.dataDir) out += " dir=" + c.dataDir->string();
    if (c.checkAll) out += " all";
    if (c.action == cli::Action::Export) {
        const exporter::Options& o = c.exportOptions;
        out += o.format == exporter::Format::Csv ? " csv" : " ics";
        if (o.raw) out += " raw";
        if (o.feeds) out += " feeds=" + o.feeds->string();
        if (o.days) out += " days=" + std::to_string(*o.days);
        // The filters come out in this fixed order, not in the order they were typed. Each entry
        // points at the optional in the command instead of copying it, which is why the value
        // below takes two stars: one for the pointer, one for the optional.
        const std::pair<const char*, const std::optional<std::string>*> filters[] = {
            {"from", &o.filter.from}, {"to", &o.filter.to}, {"room", &o.filter.room}, {"name", &o.filter.name}};
        for (const auto& [name, value] : filters) {
            if (*value) out += std::string(" ") + name + "=" + **value;
        }
    }
    return out;
}

TEST(CommandLine, EachFormAndItsRefusals) {
    struct Case {
        std::vector<std::string> args;
        std::string expected;
    };
    // A date with dashes loses them, 1995-06-01 becoming 19950601, and it has to exist: 19950230
    // is refused because February 1995 had 28 days. The --days rows try both ends of the range, 1
    // and 31 taken, 0 and 32 refused, and 7x shows that a leading number is not enough. Help goes
    // before what the command itself needs: 'export' alone is refused for its missing format,
    // 'export --help' is not.
    const std::vector<Case> cases = {
        {{}, "screens"},
        {{"-d", "/srv/rooms"}, "screens dir=/srv/rooms"},
        {{"--data-dir=/srv/rooms"}, "screens dir=/srv/rooms"},
        {{"--help"}, "help"},
        {{"-h"}, "help"},
        {{"--version"}, "version"},
        {{"-V"}, "version"},
        {{"check"}, "check"},
        {{"init", "-d", "a"}, "init dir=a"},
        {{"init", "--format", "csv"}, "error: option '--format' does not belong here"},
        {{"check", "--help"}, "help check"},
        {{"init", "-h"}, "help init"},
        {{"export", "--format", "csv", "--help"}, "help export"},
        {{"-d", "a", "export", "--help"}, "help export dir=a"},
        {{"-d", "a", "check"}, "check dir=a"},
        {{"check", "--data-dir", "b"}, "check dir=b"},
        {{"export", "--format", "ics"}, "export ics"},
        {{"export", "-f", "csv", "--from", "19950601", "--to", "19950630", "--room", "101", "--name", "smith", "-d",
          "x"},
         "export dir=x csv from=19950601 to=19950630 room=101 name=smith"},
        {{"export", "--format=csv", "--name=o'brien"}, "export csv name=o'brien"},
        {{"check", "--all"}, "check all"},
        {{"export", "-f", "csv", "--raw"}, "export csv raw"},
        {{"export", "-f", "ics", "--feeds", "/srv/feeds", "--from", "19950601"},
         "export ics feeds=/srv/feeds from=19950601"},
        {{"export", "-f", "csv", "--feeds", "f"}, "error: --feeds writes calendars: it needs --format ics"},
        {{"export", "-f", "ics", "--feeds", "f", "--days", "31"}, "export ics feeds=f days=31"},
        {{"export", "-f", "ics", "--feeds", "f", "--days=1"}, "export ics feeds=f days=1"},
        {{"export", "-f", "ics", "--days", "7"}, "error: --days is for the board of --feeds: it needs --feeds"},
        {{"export", "-f", "ics", "--feeds", "f", "--days", "0"},
         "error: --days wants a number of days from 1 to 31, not '0'"},
        {{"export", "-f", "ics", "--feeds", "f", "--days", "32"},
         "error: --days wants a number of days from 1 to 31, not '32'"},
        {{"export", "-f", "ics", "--feeds", "f", "--days", "7x"},
         "error: --days wants a number of days from 1 to 31, not '7x'"},
        {{"export", "-f", "ics", "--feeds", "f", "--room", "101"},
         "error: --feeds writes every room and person: --room and --name do not go with it"},
        {{"export", "-f", "csv", "--all"}, "error: option '--all' does not belong here"},
        {{"check", "--raw"}, "error: option '--raw' does not belong here"},
        {{"--bogus"}, "error: unknown option '--bogus'"},
        {{"-x"}, "error: unknown option '-x'"},
        {{"-d"}, "error: option '-d' needs a value"},
        {{"frobnicate"}, "error: unknown command 'frobnicate'"},
        {{"check", "extra"}, "error: unexpected argument 'extra'"},
        {{"check", "--format", "csv"}, "error: option '--format' does not belong here"},
        {{"check", "--version"}, "error: option '--version' does not belong here"},
        {{"--from", "19950601"}, "error: option '--from' does not belong here"},
        {{"export"}, "error: export needs --format csv or ics"},
        {{"export", "--format", "xml"}, "error: --format is csv or ics, not 'xml'"},
        {{"export", "-f", "csv", "--from", "1995-06-01", "--to", "1995-12-31"}, "export csv from=19950601 to=19951231"},
        {{"export", "-f", "csv", "--to", "19950230"},
         "error: --to wants a date YYYYMMDD or YYYY-MM-DD, not '19950230'"},
        {{"export", "-f", "csv", "--from", "1995-02-30"},
         "error: --from wants a date YYYYMMDD or YYYY-MM-DD, not '1995-02-30'"},
        {{"export", "-f", "csv", "--from", "1995/06/01"},
         "error: --from wants a date YYYYMMDD or YYYY-MM-DD, not '1995/06/01'"},
        {{"export", "-f", "csv", "--from", "1995-6-1"},
         "error: --from wants a date YYYYMMDD or YYYY-MM-DD, not '1995-6-1'"},
        {{"export", "-f", "csv", "--room"}, "error: option '--room' needs a value"},
    };
    for (const Case& c : cases) {
        // One loop runs the whole table, so a failure has to carry the arguments to tell which row
        // it came from.
        SCOPED_TRACE(::testing::PrintToString(c.args));
        EXPECT_EQ(summary(parse(c.args)), c.expected);
    }
}

// Each command's --help shows its own usage and options, and only those;
// the whole usage shows every one.
TEST(CommandLine, EachCommandsHelpIsItsOwnUsage) {
    struct Case {
        cli::Action command;
        // Has to stand at the very beginning of the text.
        std::string start;
        std::vector<std::string> has;
        // Looked for in the whole text, descriptions included, so another command may not even be
        // mentioned in passing.
        std::vector<std::string> lacks;
    };
    // The whole usage marks an option with the command it belongs to, as in 'export: events in
    // this room'. Export's own usage has no need of the mark, which is why 'export: ' with its
    // colon is among the words it must lack.
    const std::vector<Case> cases = {
        {cli::Action::Screens,
         "Usage: talvero [-d DIR]\n       talvero init [-d DIR]\n",
         {"talvero --help | --version", "  init  ", "  check  ", "  export  ", "--version",
          "export: events in this room", "check: every problem", "--feeds DIR", "--data-dir DIR"},
         {}},
        {cli::Action::Init,
         "Usage: talvero init [-d DIR]\n\n  init ",
         {"--data-dir", "--help"},
         {"--version", "--all", "--format", "check", "export"}},
        {cli::Action::Check,
         "Usage: talvero check [--all] [-d DIR]\n\n  check ",
         {"--all            every problem", "(exit 0: none", "--data-dir", "--help"},
         {"--version", "--format", "--feeds", "export", "init"}},
        {cli::Action::Export,
         "Usage: talvero export --format csv|ics",
         {"       talvero export --format ics --feeds DIR", "--room ROOM      events in this room only",
          "(also YYYY-MM-DD)", "--raw", "--data-dir", "--help"},
         {"--version", "--all", "check", "init", "export: "}},
    };
    for (const Case& c : cases) {
        const std::string text = cli::usage(c.command);
        SCOPED_TRACE(text);
        // A backward search from position 0 can match at the start alone, so it gives 0 for a text
        // that begins this way and npos for one that does not.
        EXPECT_EQ(text.rfind(c.start, 0), 0u);
        for (const std::string& word : c.has) EXPECT_NE(text.find(word), std::string::npos) << word;
        for (const std::string& word : c.lacks) EXPECT_EQ(text.find(word), std::string::npos) << word;
        // getline takes the newline off, so the limit of 80 is for the text of the line itself,
        // counted in bytes.
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
    }
}

TEST(CommandLine, RefusalsAndAMissingDirectoryAreStatusTwoWithOneLineAndTheHint) {
    TempDir dir;
    const std::filesystem::path file = dir.path() / "plain";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // a case names it as a directory.
    std::ofstream(file) << "x";
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // The hint to --help goes with a command line that could not be parsed. A directory that is
    // missing, or is a file, comes from a well-formed command, so its message stands alone.
    const std::vector<Case> cases = {
        {{"--bogus"}, "talvero: unknown option '--bogus'\nTry 'talvero --help' for more information.\n"},
        {{"-d", (dir.path() / "missing").string()},
         "talvero: data directory '" + (dir.path() / "missing").string() + "' does not exist\n"},
        {{"check", "-d", file.string()}, "talvero: data directory '" + file.string() + "' is not a directory\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        std::filesystem::path dataDir;
        // The refused parse goes in as it is: this step prints the error itself, on err alone, and
        // its status says that the screens are not to be opened.
        EXPECT_EQ(cli::runWithoutScreens(parse(c.args), dataDir, out, err), cli::kUsageError);
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(), c.err);
    }
}

TEST(CommandLine, TheScreensGetTheDataDirectory) {
    TempDir dir;
    std::ostringstream out;
    std::ostringstream err;
    std::filesystem::path dataDir;
    // No status means that the screens are still to come. The directory is handed back through
    // dataDir, and nothing may be printed on the way.
    EXPECT_EQ(cli::runWithoutScreens(parse({"-d", dir.path().string()}), dataDir, out, err), std::nullopt);
    EXPECT_EQ(dataDir, dir.path());
    EXPECT_EQ(out.str() + err.str(), "");
}

}  // namespace
