/*
 * Takes a parsed command line as far as it goes without the screens and turns the outcome into an
 * exit status. A refused line, help and version are answered before the data directory is looked
 * at; init gets the directory's path alone. Check and export go on to open the directory, take the
 * shared lock and only then read. An empty result tells the caller to start the screens in the
 * directory it has been handed.
 */
#include "cli/Run.h"

#include <optional>
#include <system_error>

#include "check/Check.h"
#include "cli/Init.h"
#include "cli/LockWait.h"
#include "export/Export.h"
#include "platform/ErrorCodes.h"
#include "platform/FileSystem.h"
#include "platform/Folder.h"
#include "platform/Version.h"

namespace cli {

DataDir dataDirectory(const Command& command) {
    if (!command.dataDir) return {std::filesystem::current_path(), ""};
    const std::filesystem::path& dir = *command.dataDir;
    std::error_code ec;
    // The path is made absolute, so it keeps its meaning if the working directory changes later.
    // The error_code overload reports a failed lookup as false instead of throwing.
    if (std::filesystem::is_directory(dir, ec)) return {std::filesystem::absolute(dir), ""};
    const bool exists = std::filesystem::exists(dir, ec);
    return {dir, "data directory '" + dir.string() + "' " + (exists ? "is not a directory" : "does not exist")};
}

std::optional<int> runWithoutScreens(const Parsed& parsed, std::filesystem::path& dataDir, std::ostream& out,
                                     std::ostream& err) {
    if (!parsed.error.empty()) {
        err << "talvero: " << parsed.error << "\nTry 'talvero --help' for more information.\n";
        return kUsageError;
    }
    const Command& command = parsed.command;
    switch (command.action) {
    case Action::Help: out << usage(command.helpFor); return 0;
    case Action::Version: out << "talvero " << kVersion << '\n'; return 0;
    default: break;
    }
    const DataDir dir = dataDirectory(command);
    if (!dir.error.empty()) {
        err << "talvero: " << dir.error << '\n';
        return kUsageError;
    }
    // Set before the actions part, because the caller needs it when nullopt comes back; the
    // returns above leave it untouched.
    dataDir = dir.path;
    if (command.action == Action::Init) return runInit(dir.path, out, err);
    if (command.action != Action::Check && command.action != Action::Export) return std::nullopt;
    // The lock and every file through one descriptor of the directory,
    // wherever its name goes meanwhile.
    std::optional<platform::Folder> folder;
    try {
        folder.emplace(dir.path, platform::kPathNotFound);
    } catch (const platform::Failure& failure) {
        err << "talvero: " << failure.what() << '\n';
        return kUsageError;
    }
    // A reference into `folder`, which therefore has to outlive the lock and the reading below.
    const std::filesystem::path& at = folder->at();
    // Never half of a clerk's action: read under the shared lock, waiting a
    // while for a clerk who is saving.
    platform::ReaderLock lock(at);
    try {
        // tryLock is repeated every tenth of a second for up to ten seconds; false means the lock
        // was held all that time, while a Failure ends the wait at once.
        if (!waitForTheLock([&] { return lock.tryLock(); })) {
            err << "talvero: the data files are in use by another clerk; try again later\n";
            return kUsageError;
        }
    } catch (const platform::Failure& failure) {
        // A lock file that is not one: nothing is read without the lock.
        err << "talvero: " << failure.what() << '\n';
        return check::kUnreadable;
    }
    // `lock` is a local, so it stays in place until the check or export has returned its status.
    if (command.action == Action::Check) return check::runCheck(at, command.checkAll, out, err);
    return exporter::runExport(command.exportOptions, at, out, err);
}

std::string noTerminalMessage() {
    return "talvero: the screens need a terminal on standard input and output; "
           "scripts can use 'talvero check' and 'talvero export'";
}

}  // namespace cli
