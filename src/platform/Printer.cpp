#include "platform/Printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/Cp437.h"
#include "platform/ErrorCodes.h"
#include "platform/FileSystem.h"

extern char** environ;

namespace platform {

namespace {

// Line ends (CR LF) stay as they are; every other byte, a lone CR or LF
// too, becomes its code page 437 character in UTF-8.
std::string printable(const std::string& text) {
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find("\r\n", start), text.size());
        out += cp437ToUtf8(std::string_view(text).substr(start, end - start));
        if (end < text.size()) out += "\r\n";
        start = end + 2;
    }
    return out;
}

[[noreturn]] void printerFault(const std::string& why) { fail(Problem::PrinterFault, "printer: " + why); }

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
    int rc = posix_spawnp(&pid, "lp", &actions, nullptr, argv, environ);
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
