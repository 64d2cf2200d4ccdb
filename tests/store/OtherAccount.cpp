/*
 * Runs a test's check in a forked child, so that a changed account or mount ends with that child.
 * The two public functions differ in the step that prepares it; a shared helper enters the
 * directory, takes that step, runs the check and pipes its text back.
 */
#include "store/OtherAccount.h"

#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The child could not enter the state asked for (leave root, mount).
constexpr int kCouldNotEnter = 3;

// Runs `check` in a child process once `enter` has set it up (false: it
// could not), and hands back its report.
std::optional<std::string> inChild(const fs::path& dir, const std::function<bool()>& enter,
                                   const std::function<std::string(const fs::path&)>& check) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "pipe failed";
    const pid_t child = fork();
    if (child < 0) return "fork failed";
    if (child == 0) {
        close(pipeEnds[0]);
        std::string report;
        if (chdir(dir.c_str()) != 0) {
            report = "chdir failed";
        } else if (!enter()) {
            _exit(kCouldNotEnter);
        } else {
            try {
                report = check(".");
            } catch (const std::exception& e) {
                report = e.what();
            }
        }
        const bool sent = write(pipeEnds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        _exit(sent ? 0 : 1);
    }
    // The parent's copy of the write end has to go, or the read below would wait for an end of
    // file that cannot come.
    close(pipeEnds[1]);
    std::string report;
    char buffer[256];
    // Drained before waitpid: a report larger than the pipe holds would otherwise block the child
    // in write.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCouldNotEnter) return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child process failed: " + report;
    return report;
}

}  // namespace

std::optional<std::string> inDirWithoutRoot(const fs::path& dir,
                                            const std::function<std::string(const fs::path&)>& check) {
    const passwd* nobody = getpwnam("nobody");
    const uid_t uid = nobody != nullptr ? nobody->pw_uid : 65534;
    const gid_t gid = nobody != nullptr ? nobody->pw_gid : 65534;
    // Without root nothing is changed, and the check runs under the caller's own account.
    const bool root = geteuid() == 0;
    if (root && chown(dir.c_str(), uid, gid) != 0) return "chown failed";
    // Groups go first and the user last, since setuid gives up the right to change the others.
    return inChild(
        dir,
        [&] { return !root || (setgroups(0, nullptr) == 0 && setgid(gid) == 0 && setuid(uid) == 0 && geteuid() != 0); },
        check);
}

std::optional<std::string> onReadOnlyMount(const fs::path& dir,
                                           const std::function<std::string(const fs::path&)>& check) {
    // Made absolute before the fork, because the child's chdir would change what a relative path
    // means.
    const std::string at = fs::absolute(dir).string();
    // A mount namespace of the child's own: the mount goes with the child.
    return inChild(
        dir,
        [&] {
            // Private propagation keeps the bind from reaching the parent's namespace. The bind
            // must exist before its remount can make it read-only, and the last chdir moves "."
            // from the directory underneath onto the mount.
            return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   mount(at.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                   mount(nullptr, at.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0 &&
                   chdir(at.c_str()) == 0;
        },
        check);
}
