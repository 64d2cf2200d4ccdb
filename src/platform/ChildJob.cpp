#include "platform/ChildJob.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPollMs = 100;
// What is kept of the child's messages: enough for a first line.
constexpr std::size_t kMessageBytes = 4096;
// How long a child told to end may take before it is killed.
constexpr std::chrono::milliseconds kGrace{1000};

void nonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

// Reads what is there now; closes the pipe at its end.
void drain(FileDescriptor& fd, std::string& kept) {
    char buffer[512];
    while (fd) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n > 0) {
            if (kept.size() < kMessageBytes)
                kept.append(buffer, std::min(static_cast<std::size_t>(n), kMessageBytes - kept.size()));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) fd.reset();
        return;
    }
}

std::string firstLine(const std::string& text) {
    std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return "";
    const std::size_t end = text.find_first_of("\r\n", start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    line.erase(line.find_last_not_of(" \t") + 1);
    return line;
}

// The child's process group, else (a child that leads none) the child.
void signalGroup(pid_t pid, int signo) {
    if (::kill(-pid, signo) != 0) ::kill(pid, signo);
}

// Ends the child and its process group: asked first, then forced. The
// group's number stays taken while any of it lives, even once the child is
// reaped, so a late SIGKILL reaches only what is left of it.
void stop(pid_t pid) {
    signalGroup(pid, SIGTERM);
    const auto forceAt = Clock::now() + kGrace;
    int status = 0;
    bool reaped = false;
    while (Clock::now() < forceAt) {
        if (!reaped && ::waitpid(pid, &status, WNOHANG) == pid) reaped = true;
        if (reaped && ::kill(-pid, 0) != 0) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A reaped child's number may be another's now: only its group is left.
    if (reaped) {
        ::kill(-pid, SIGKILL);
    } else {
        signalGroup(pid, SIGKILL);
    }
    while (!reaped && ::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// What the child said, else what its end shows (a clean end means it
// stopped reading its input early).
std::string whyNot(const std::string& name, int status, const std::string& said) {
    std::string reason = firstLine(said);
    if (!reason.empty()) return reason;
    if (!WIFEXITED(status)) return name + " was ended by signal " + std::to_string(WTERMSIG(status));
    if (WEXITSTATUS(status) != 0) return name + " ended with status " + std::to_string(WEXITSTATUS(status));
    return name + " did not take all of the text";
}

std::string seconds(std::chrono::milliseconds limit) { return std::to_string((limit.count() + 999) / 1000) + " s"; }

}  // namespace

OwnProcessGroup::OwnProcessGroup() {
    posix_spawnattr_init(&attributes_);
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes_, 0);
}

OwnProcessGroup::~OwnProcessGroup() { posix_spawnattr_destroy(&attributes_); }

ChildOutcome finishChild(ChildJob job, const std::string& name, const std::string& bytes,
                         const KeepWaiting& keepWaiting, std::chrono::milliseconds timeLimit) {
    FileDescriptor& input = job.input;
    FileDescriptor& messages = job.messages;
    nonBlocking(input.get());
    nonBlocking(messages.get());
    std::string said;
    std::size_t sent = 0;
    bool refused = false;
    if (bytes.empty()) input.reset();
    const auto giveUp = Clock::now() + timeLimit;

    ChildOutcome outcome;
    while (true) {
        pollfd fds[2] = {{input.get(), POLLOUT, 0}, {messages.get(), POLLIN, 0}};
        if (::poll(fds, 2, kPollMs) < 0 && errno != EINTR) break;
        if (input && (fds[0].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
            const ssize_t n =
                ::send(input.get(), bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) sent += static_cast<std::size_t>(n);
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) refused = true;
            // All sent, or the child will take no more: end of its input.
            if (sent == bytes.size() || refused) input.reset();
        }
        drain(messages, said);

        int status = 0;
        if (::waitpid(job.pid, &status, WNOHANG) == job.pid) {
            drain(messages, said);
            outcome.succeeded = !refused && WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (!outcome.succeeded) outcome.reason = whyNot(name, status, said);
            return outcome;
        }
        const bool wanted = !keepWaiting || keepWaiting();
        if (!wanted || Clock::now() >= giveUp) {
            input.reset();
            stop(job.pid);
            drain(messages, said);
            outcome.reason = wanted ? name + " did not finish within " + seconds(timeLimit) : name + " was stopped";
            return outcome;
        }
    }
    // poll itself failed: nothing more can be watched.
    input.reset();
    stop(job.pid);
    outcome.reason = name + " could not be watched";
    return outcome;
}

}  // namespace platform
