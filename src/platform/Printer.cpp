#include "platform/Printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/Cp437.h"
#include "platform/ErrorCodes.h"
#include "platform/FileSystem.h"

extern char** environ;

namespace platform {

namespace {

// Line ends stay as they are; every other byte becomes its code page 437
// character in UTF-8.
std::string printable(const std::string& text) {
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        out += cp437ToUtf8(std::string_view(text).substr(start, end - start));
        while (end < text.size() && (text[end] == '\r' || text[end] == '\n')) out += text[end++];
        start = end;
    }
    return out;
}

[[noreturn]] void printerFault(const std::string& why) { fail(Problem::PrinterFault, "printer: " + why); }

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

struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

void LpPrinter::print(const std::string& text) {
    faults_.check("PRINTER", Operation::Print);
    std::string bytes = printable(text);
    const std::optional<std::string> lp = programOnPath("lp");
    if (!lp) printerFault("no lp on PATH");

    // A socket rather than a pipe, so that an lp that quits early gives an
    // error on send instead of a SIGPIPE.
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) printerFault("no channel to lp");
    Fd ours{pair[0]};
    Fd theirs{pair[1]};
    ::shutdown(ours.fd, SHUT_RD);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, theirs.fd, 0);
    // lp's own messages would land on the screen.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char arg0[] = "lp";
    char* argv[] = {arg0, nullptr};
    pid_t pid = 0;
    int rc = posix_spawn(&pid, lp->c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) printerFault("lp cannot be started");
    ::close(theirs.fd);
    theirs.fd = -1;

    bool sent = true;
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::send(ours.fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            sent = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    ::close(ours.fd);
    ours.fd = -1;

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) printerFault("lp lost");
    }
    if (!sent || !WIFEXITED(status) || WEXITSTATUS(status) != 0) printerFault("lp failed");
}

void FilePrinter::print(const std::string& text) {
    faults_.check("PRINTER", Operation::Print);
    int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) printerFault("cannot open " + file_.string());
    Fd guard{fd};
    try {
        writeAll(fd, printable(text), "printing");
    } catch (const Failure&) {
        printerFault("cannot write " + file_.string());
    }
}

}  // namespace platform
