/*
 * Runs a check in a forked child, inside the given directory and without root rights, and passes
 * its text back through a pipe. Started as root, the child changes to the account nobody; if that
 * fails, the caller gets nullopt instead of a report.
 */
#include "store/OtherAccount.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

std::optional<std::string> inDirWithoutRoot(const fs::path& dir,
                                            const std::function<std::string(const fs::path&)>& check) {
    constexpr int kStayedRoot = 3;
    const passwd* nobody = getpwnam("nobody");
    const uid_t uid = nobody != nullptr ? nobody->pw_uid : 65534;
    const gid_t gid = nobody != nullptr ? nobody->pw_gid : 65534;
    const bool root = geteuid() == 0;
    if (root && chown(dir.c_str(), uid, gid) != 0) return "chown failed";
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "pipe failed";
    const pid_t child = fork();
    if (child < 0) return "fork failed";
    if (child == 0) {
        close(pipeEnds[0]);
        std::string report;
        if (chdir(dir.c_str()) != 0) {
            report = "chdir failed";
        } else if (root && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0 || geteuid() == 0)) {
            _exit(kStayedRoot);
        } else {
            try {
                report = check(".");
            } catch (const std::exception& e) {
                report = e.what();
            }
        }
        const bool sent = write(pipeEnds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        // _exit leaves out the exit handlers and buffered output copied from the parent.
        _exit(sent ? 0 : 1);
    }
    // While the parent holds this end open, the read below never sees the end of the report.
    close(pipeEnds[1]);
    std::string report;
    char buffer[256];
    // Read before waitpid: a child blocked on a full pipe would never exit.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kStayedRoot) return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child process failed: " + report;
    return report;
}
