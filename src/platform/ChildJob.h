#pragma once
// Waiting for a child process that is fed on its standard input, without
// ever blocking: the input goes out as the child takes it, what it says on
// standard error is kept, and the wait ends when the child ends, when the
// time is up or when the caller stops it.
#include <spawn.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>

#include "platform/FileDescriptor.h"

namespace platform {

// Called about every tenth of a second while the child runs; false stops it.
using KeepWaiting = std::function<bool()>;

struct ChildOutcome {
    bool succeeded = false;
    // Why not: the child's first line on standard error, else what was seen.
    std::string reason;
};

// What posix_spawn is given so that the child leads a process group of its
// own: the terminal's signals go to the program alone, which decides, and
// the child is ended together with whatever it started.
class OwnProcessGroup {
public:
    OwnProcessGroup();
    ~OwnProcessGroup();
    OwnProcessGroup(const OwnProcessGroup&) = delete;
    OwnProcessGroup& operator=(const OwnProcessGroup&) = delete;
    const posix_spawnattr_t* get() const { return &attributes_; }

private:
    posix_spawnattr_t attributes_{};
};

struct ChildJob {
    pid_t pid;
    FileDescriptor input;     // a stream socket to the child's standard input
    FileDescriptor messages;  // the reading end of a pipe from its standard error
};

// Feeds `bytes` and waits. Always reaps the child, which was started with
// OwnProcessGroup: one that outlives the limit or is stopped gets SIGTERM,
// then SIGKILL, and so does every process of its group. `name` words the
// reasons ("lp did not finish within 30 s").
ChildOutcome finishChild(ChildJob job, const std::string& name, const std::string& bytes,
                         const KeepWaiting& keepWaiting, std::chrono::milliseconds timeLimit);

}  // namespace platform
