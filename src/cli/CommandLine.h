#pragma once
// The command line: the screens, or a sub-command, and their options.
//   talvero [-d DIR]
//   talvero init [-d DIR]
//   talvero check [--all] [-d DIR]
//   talvero export --format csv|ics [--from YYYYMMDD] [--to YYYYMMDD]
//                  [--room R] [--name LAST] [--raw] [-d DIR]
//   talvero export --format ics --feeds DIR [--days N] [--from YYYYMMDD] [--to YYYYMMDD] [-d DIR]
//   talvero --help | --version
// (a date also as YYYY-MM-DD; each command takes --help for its own usage)
#include <filesystem>
#include <optional>
#include <string>

#include "export/Export.h"

namespace cli {

enum class Action { Screens, Help, Version, Init, Check, Export };

struct Command {
    Action action = Action::Screens;
    // For Help: whose usage, the whole command line's (Screens) or a command's.
    Action helpFor = Action::Screens;
    // The data directory; the current directory when not given.
    std::optional<std::filesystem::path> dataDir;
    bool checkAll = false;  // check: every problem, not a few of each kind
    exporter::Options exportOptions;
};

struct Parsed {
    Command command;
    // Empty, or why the command line was refused (one line).
    std::string error;
};

// `argv` as main() gets it (argv[0] the program).
Parsed parse(int argc, char** argv);

// The usage text of --help: the whole command line's, or one command's.
std::string usage(Action command = Action::Screens);

// The exit status of a refused command line or data directory.
constexpr int kUsageError = 2;

}  // namespace cli
