#include "platform/Printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/Cp437.h"
#include "platform/Disk.h"
#include "platform/ErrorCodes.h"

extern char** environ;

namespace platform {

namespace {

// Line ends (CR LF) stay as they are; every other byte, a lone CR or LF
// too, becomes its code page 437 character in UTF-8.
std::string printable(std::string_view text) {
    std::string out;
    // Room for the most the text can become (three bytes a character), so
    // that it is never copied as it grows: what is not used is never touched.
    out.reserve(text.size() * 3);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find("\r\n", start), text.size());
        appendUtf8(out, text.substr(start, end - start));
        if (end < text.size()) out += "\r\n";
        start = end + 2;
    }
    return out;
}

[[noreturn]] void printerFault(const std::string& why, const std::string& detail = {}) {
    Failure failure(codeFor(Problem::PrinterFault), "printer: " + why);
    failure.detail = detail;
    throw failure;
}

// lp on PATH, taking only absolute entries: an empty or relative one (".")
// would run whatever program of that name lies in the current directory,
// which is the shared data directory.
std::optional<std::string> programOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path != nullptr ? path : "/usr/bin:/bin";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (dir.empty() || dir.front() != '/') continue;
        const std::string candidate = std::string(dir) + "/" + name;
        struct stat st {};
        if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::nullopt;
}

}  // namespace

void LpPrinter::print(const std::string& text) {
    faults_.check("PRINTER", Operation::Print);
    std::string bytes = printable(text);
    const std::optional<std::string> lp = programOnPath("lp");
    if (!lp) printerFault("no lp on PATH", "lp was not found: install the package cups-client");

    // A socket rather than a pipe, so that an lp that quits early gives an
    // error on send instead of a SIGPIPE.
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) printerFault("no channel to lp");
    FileDescriptor ours(pair[0]);
    FileDescriptor theirs(pair[1]);
    ::shutdown(ours.get(), SHUT_RD);
    // lp's messages are kept for the clerk instead of landing on the screen.
    int messagePipe[2];
    if (::pipe2(messagePipe, O_CLOEXEC) != 0) printerFault("no channel from lp");
    FileDescriptor messages(messagePipe[0]);
    FileDescriptor theirMessages(messagePipe[1]);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, theirs.get(), 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, theirMessages.get(), 2);
    char arg0[] = "lp";
    char* argv[] = {arg0, nullptr};
    pid_t pid = 0;
    int rc = posix_spawn(&pid, lp->c_str(), &actions, OwnProcessGroup().get(), argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) printerFault("lp cannot be started", std::string("lp cannot be started: ") + std::strerror(rc));
    theirs.reset();
    theirMessages.reset();

    const ChildOutcome outcome =
        finishChild({pid, std::move(ours), std::move(messages)}, "lp", bytes, keepWaiting_, timeLimit_);
    if (!outcome.succeeded) printerFault("lp failed", utf8ToCp437(outcome.reason));
}

FilePrinter::FilePrinter(const std::filesystem::path& file, Faults& faults)
    : file_(std::filesystem::absolute(file)), faults_(faults) {}

void FilePrinter::print(const std::string& text) {
    faults_.check("PRINTER", Operation::Print);
    // Never through a link, never waiting for a pipe's reader.
    const FileDescriptor fd(
        ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
    const std::string name = file_.filename().string();
    if (!fd && errno == ELOOP) printerFault("a link", name + " is a symbolic link: nothing is printed through one.");
    if (!fd && errno == ENXIO) printerFault("a pipe", name + " is a pipe that nobody reads.");
    if (!fd) printerFault("cannot open " + file_.string(), name + ": " + std::strerror(errno));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) printerFault("cannot look at " + file_.string(), std::strerror(errno));
    // A printer device, or a file of the clerk's own that has no other name.
    if (S_ISREG(st.st_mode)) {
        if (st.st_uid != ::geteuid()) printerFault("not ours", name + " belongs to another account.");
        if (st.st_nlink != 1) printerFault("linked", name + " has other names (hard links).");
    } else if (!S_ISCHR(st.st_mode)) {
        printerFault("not a file", name + " is neither a file nor a printer device.");
    }
    try {
        writeAll(fd.get(), printable(text), "printing");
    } catch (const Failure& failure) {
        printerFault("cannot write " + file_.string(), name + ": " + failure.what());
    }
}

}  // namespace platform
