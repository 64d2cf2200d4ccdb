#pragma once
// What the command line asks for, short of the screens.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "cli/CommandLine.h"

namespace cli {

// The data directory of a command (the current one unless given), or why
// it cannot be used.
struct DataDir {
    std::filesystem::path path;
    std::string error;
};
DataDir dataDirectory(const Command& command);

// Runs a refused command line, --help, --version, check or export and
// gives the exit status; nullopt for the screens, with `dataDir` set.
std::optional<int> runWithoutScreens(const Parsed& parsed, std::filesystem::path& dataDir, std::ostream& out,
                                     std::ostream& err);

// Why the screens cannot start: standard input or output is no terminal.
std::string noTerminalMessage();

}  // namespace cli
